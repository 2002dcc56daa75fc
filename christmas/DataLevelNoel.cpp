/*
 * Keeps the event's progress as integers in PlayerPrefs, with one entry per piece or item id, and
 * decides from remote settings when the rate prompt is due. Nothing is cached here, so each getter
 * asks the store again.
 */
#include "christmas/DataLevelNoel.h"

#include <cstdint>
#include <string>

#include "platform/store/PlayerPrefs.h"
#include "services/RemoteConfigManager.h"

namespace {
// Prefix and id are simply joined: "piece_recived" with id 7 is "piece_recived7". Changing a
// prefix orphans values already saved.
std::string Key(std::string_view prefix, int id) { return std::string(prefix) + std::to_string(id); }
}  // namespace

bool DataLevelNoel::CheckLevelRate(int level) {
  const auto first = static_cast<std::int32_t>(RemoteConfigManager::GetLong("popup_rate_first_level"));
  const auto every = static_cast<std::int32_t>(RemoteConfigManager::GetLong("popup_rate_frequency"));
  // Also keeps the remainder below from dividing by zero.
  if (every < 1) return false;
  // With first 5 and every 3, levels 5, 8 and 11 match; the lower bound excludes level 2, whose
  // difference of -3 also divides evenly.
  return level >= first && (level - first) % every == 0;
}

int DataLevelNoel::GetRate() { return engine::PlayerPrefs::GetInt("rate_game", 0); }
void DataLevelNoel::SetRate(int value) { engine::PlayerPrefs::SetInt("rate_game", value); }
int DataLevelNoel::GetPieceRecived(int idPiece) { return engine::PlayerPrefs::GetInt(Key("piece_recived", idPiece), -1); }
void DataLevelNoel::SetPieceRecived(int idPiece, int value) {
  engine::PlayerPrefs::SetInt(Key("piece_recived", idPiece), value);
}
int DataLevelNoel::GetItemRecived(int idItem) { return engine::PlayerPrefs::GetInt(Key("item_piece_recived", idItem), -1); }
void DataLevelNoel::SetItemRecived(int idItem, int value) {
  engine::PlayerPrefs::SetInt(Key("item_piece_recived", idItem), value);
}
int DataLevelNoel::GetShowPopupGiftComplete(int idPiece) {
  return engine::PlayerPrefs::GetInt(Key("show_popup_gift_noel", idPiece), 0);
}
void DataLevelNoel::SetShowPopupGiftComplete(int idPiece, int value) {
  engine::PlayerPrefs::SetInt(Key("show_popup_gift_noel", idPiece), value);
}
