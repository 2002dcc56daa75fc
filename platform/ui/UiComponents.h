#pragma once

namespace engine {

// Registers the interface components by the names scene data uses (RectTransform, Canvas,
// CanvasScaler, CanvasGroup, Image, Text, Button, Toggle, ToggleGroup, Slider, ScrollRect,
// LoopListView, LoopListItem, layout groups, ContentSizeFitter, LayoutElement, RectMask2D, Mask,
// SafeArea, EventTrigger, OnScreenButton). Safe to call more than once.
void RegisterUiComponents();

}  // namespace engine
