/*
 * Defines the numeric event ids and gives engine::EnumNames a table of their texts. The dispatcher
 * keys its listener map by the id and reads the table when it logs a failing callback.
 */
#pragma once
// The ids of the events posted through the dispatcher.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Fields.h"

// A new id needs a row in the table below too, or the dispatcher's log lines show it as "?". The
// explicit values keep the other ids unchanged when one is inserted.
enum class EventID : std::int32_t {
  // The dispatcher treats this as an ordinary key and does not filter it out.
  None = 0,
  MoveInHiddenMap = 1,
  ExitHiddenMap = 2,
  DiePlayer = 3,
  DieBossSpider = 4,
  MeetPlayer = 5,
  HurtBoss = 6,
  WinPlayer = 7,
  ShowScore = 8,
  MeetPlayerMove = 9,
  ClaimDailyReward = 10,
  ClaimDailyRewardx2 = 11,
  FreeGift = 12,
  ShowPopupVIP = 13,
  YetiDie = 14,
  FinishPiece = 15,
  RecivedItem = 16,
  JumpFallTrapIce = 17,
  FinishSpinReward = 18,
  VideoAvailable = 19,
};

// Names for data and log lines.
template <>
struct engine::EnumNames<EventID> {
  static const std::vector<std::pair<std::string_view, EventID>>& Table() {
    // Built on the first call and then shared by reference; the names view string literals, so
    // they stay valid.
    static const std::vector<std::pair<std::string_view, EventID>> table{
        {"None", EventID::None},
        {"MoveInHiddenMap", EventID::MoveInHiddenMap},
        {"ExitHiddenMap", EventID::ExitHiddenMap},
        {"DiePlayer", EventID::DiePlayer},
        {"DieBossSpider", EventID::DieBossSpider},
        {"MeetPlayer", EventID::MeetPlayer},
        {"HurtBoss", EventID::HurtBoss},
        {"WinPlayer", EventID::WinPlayer},
        {"ShowScore", EventID::ShowScore},
        {"MeetPlayerMove", EventID::MeetPlayerMove},
        {"ClaimDailyReward", EventID::ClaimDailyReward},
        {"ClaimDailyRewardx2", EventID::ClaimDailyRewardx2},
        {"FreeGift", EventID::FreeGift},
        {"ShowPopupVIP", EventID::ShowPopupVIP},
        {"YetiDie", EventID::YetiDie},
        {"FinishPiece", EventID::FinishPiece},
        {"RecivedItem", EventID::RecivedItem},
        {"JumpFallTrapIce", EventID::JumpFallTrapIce},
        {"FinishSpinReward", EventID::FinishSpinReward},
        {"VideoAvailable", EventID::VideoAvailable},
    };
    return table;
  }
};
