#pragma once
// A place where the hero can come back, filed under a ground x: its own x on the main map, or the
// entry pipe's x for a point inside a secret area, so the list reads along the main map.

struct RevivePoint {
  float groundX = 0.0f;
  float X = 0.0f;
  float Y = 0.0f;
  bool isHidden = false;
  int environment = 0;

  RevivePoint() = default;
  RevivePoint(float groundX_, float x, float y, int environment_, bool isHidden_)
      : groundX(groundX_), X(x), Y(y), isHidden(isHidden_), environment(environment_) {}

  // Larger ground x first, then larger x; -1 when this point comes first.
  int CompareTo(const RevivePoint& other) const {
    if (groundX != other.groundX) return groundX > other.groundX ? -1 : 1;
    if (X != other.X) return X > other.X ? -1 : 1;
    return 0;
  }
  // Sort order: a sorted list runs from the rightmost point to the leftmost.
  friend bool operator<(const RevivePoint& a, const RevivePoint& b) { return a.CompareTo(b) < 0; }
};
