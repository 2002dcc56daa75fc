#pragma once
// The Christmas event's stored state: gift pieces, gifts, the piece popups, and the answer to the
// rate prompt with the rule of when that prompt is due.
#include <string_view>

class DataLevelNoel final {
 public:
  DataLevelNoel() = delete;

  static constexpr int maxLevel = 40;
  // Highest Christmas level the developers' unlock button may raise the series to.
  static inline int levelUpdate = 41;

  // Due after completing `level`: from the remote "popup_rate_first_level" on, every
  // "popup_rate_frequency" levels. Never due when the frequency is below 1.
  static bool CheckLevelRate(int level);

  static int GetRate();
  static void SetRate(int value);
  static int GetPieceRecived(int idPiece);
  static void SetPieceRecived(int idPiece, int value);
  static int GetItemRecived(int idItem);
  static void SetItemRecived(int idItem, int value);
  static int GetShowPopupGiftComplete(int idPiece);
  static void SetShowPopupGiftComplete(int idPiece, int value);
};
