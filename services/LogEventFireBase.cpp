/*
 * Turns game events into named parameter lists and passes them through Send to GameAnalytics; the
 * end of a level also goes to AppsFlyer. Some values come from the caller and others are read from
 * GameData at the moment of the call, so when an event is logged affects what it reports. The
 * once-only events keep their marks in GameData: they check the mark, send, then set it. Level
 * start and level end call the matching first-time event themselves.
 */
#include "services/LogEventFireBase.h"

#include "core/GameData.h"
#include "core/StringConstants.h"
#include "platform/device/Connectivity.h"
#include "platform/engine/SceneManager.h"
#include "services/GameAnalytics.h"
#include "services/RemoteConfigManager.h"

namespace {

using Parameters = GameAnalytics::Parameters;

// Makes an owned copy, so a parameter does not depend on the caller's view staying alive.
std::string Text(std::string_view text) { return std::string(text); }

// Both the "stage_end" and "af_level_achieved" events use this spelling, so a change here alters
// the two together.
std::string PassText(bool pass) { return pass ? "True" : "False"; }

void Send(std::string_view name, const Parameters& parameters) { GameAnalytics::LogEventFirebase(name, parameters); }

}  // namespace

void LogEventFireBase::LogEarnVirtualCurrency(int value, std::string_view source, std::string_view sourceItem, int level,
                                              std::string_view eventxMas) {
  // The prefix is joined as given: "ev_" makes "ev_earn_virtual_currency" and an empty one leaves
  // the plain name, so any separator must be part of the prefix.
  Send(Text(eventxMas) + "earn_virtual_currency",
       {{"value", value}, {"source", Text(source)}, {"source_item", Text(sourceItem)}, {"level", level}});
}

void LogEventFireBase::LogEarnItem(int value, std::string_view item, std::string_view source, int level) {
  Send("earn_item_currency", {{"value", value}, {"item", Text(item)}, {"source", Text(source)}, {"level", level}});
}

void LogEventFireBase::LogSpendVirtualCurrency(std::string_view itemGame, int coins, int level,
                                               std::string_view categorize, std::string_view eventmas) {
  Send(Text(eventmas) + "spend_virtual_currency",
       {{"item_name", Text(itemGame)}, {"coins", coins}, {"categorize", Text(categorize)}, {"level", level}});
}

void LogEventFireBase::LogBuyEvent(std::string_view itemType, float /*price*/) {
  // Level and coins are read now, so "money" includes coins from this purchase only if they were
  // credited before the call.
  Send("purchase_success", {{"type", Text(itemType)},
                            {"level", GameData::GetLevelUnlock("")},
                            {"money", GameData::GetCoin()},
                            {"cout_time", GameData::GetTimeByDay()}});
}

void LogEventFireBase::LogEventButton(std::string_view screenName, std::string_view buttonName) {
  Send(GameAnalytics::EVENT_tab_button, {{Text(GameAnalytics::PARAM_screen), Text(screenName)},
                                         {Text(GameAnalytics::PARAM_name), Text(buttonName)}});
}

void LogEventFireBase::EventUseItem(std::string_view game_status) {
  // With 2 bombs and no mushrooms this sends "use_item1" with count 2; with 2 and 1 it sends only
  // "use_item12" with 2 and 1. The counters are not cleared here, so calling again before they
  // change reports the same use twice.
  const int bombs = GameData::itemBombUse;
  const int mushrooms = GameData::itemMushUse;
  if (bombs > 0 && mushrooms == 0) {
    Send("use_item1", {{"status", Text(game_status)}, {"count", bombs}});
  } else if (bombs == 0 && mushrooms > 0) {
    Send("use_item2", {{"status", Text(game_status)}, {"count", mushrooms}});
  } else if (bombs > 0 && mushrooms > 0) {
    Send("use_item12", {{"status", Text(game_status)}, {"count_item1", bombs}, {"count_item2", mushrooms}});
  }
}

void LogEventFireBase::LogShootCoinPosition(int coinsPrice, int posX, int level) {
  Send("shoot_coin_position",
       {{"coins_price", std::to_string(coinsPrice)}, {"position", std::to_string(posX)}, {"level", level}});
}

void LogEventFireBase::LogRevive(std::string_view source, int position, int level) {
  Send("revive", {{"revive_by", Text(source)},
                  {"position", std::to_string(position)},
                  {"level", level},
                  {"mode", GameData::isNoel ? GameData::eventXMas : std::string("normal")}});
}

void LogEventFireBase::LogEventLevelUp() {
  // At level 7 this sends 8 and leaves the counter alone; called after the counter has moved on,
  // it would send 9.
  Send(GameAnalytics::EVENT_LEVEL_UP, {{Text(GameAnalytics::PARAM_CHARACTER_LEVEL), GameData::level + 1}});
}

void LogEventFireBase::LogEventLevelStart(int level) {
  // Sent on every start, replays included; only the call after it is limited to once per level.
  Send("stage_start", {{"level", level}});
  LogStartFirstLevel(level);
}

void LogEventFireBase::LogStartFirstLevel(int level) {
  const std::int64_t limit = RemoteConfigManager::GetLong(StringConstants::RC_TRACKING_LEVEL);
  // The limit is inclusive: at 10, level 10 is reported and level 11 is not. A level above the
  // limit returns without being marked, so if the limit is raised later its next start still
  // counts as the first.
  if (GameData::GetStartFirstLevel(level) != 0 || level > limit) return;
  Send("stage_" + std::to_string(level) + "_first_start", {{"level", level}});
  GameData::SetStartFirstLevel(level, 1);
}

void LogEventFireBase::LogLevelEnd(bool pass, int duration_seconds, int stars, int level, int initialCoins,
                                   int shootCount) {
  Send("stage_end", {{"level", level},
                     {"pass", PassText(pass)},
                     {"duration_seconds", duration_seconds},
                     {"star", stars},
                     {"shoot_count", shootCount},
                     {"initial_coins", initialCoins}});
  // AppsFlyer gets every value as text, and the initial coins are left out of this event.
  GameAnalytics::LogEventAppsFlyer("af_level_achieved", {{"level", std::to_string(level)},
                                                         {"shoot_count", std::to_string(shootCount)},
                                                         {"pass", PassText(pass)},
                                                         {"duration_seconds", std::to_string(duration_seconds)},
                                                         {"star", std::to_string(stars)}});
  // A failed attempt leaves the first-pass mark untouched, so a later win is still reported as the
  // first.
  if (pass) LogPassFirstLevel(level);
}

void LogEventFireBase::LogPassFirstLevel(int level) {
  const std::int64_t limit = RemoteConfigManager::GetLong(StringConstants::RC_TRACKING_LEVEL);
  // Same inclusive limit as the first start, but with a mark of its own, so starting a level does
  // not use up its first pass.
  if (GameData::GetPassFirstLevel(level) != 0 || level > limit) return;
  Send("stage_" + std::to_string(level) + "_first_pass", {{"level", level}});
  GameData::SetPassFirstLevel(level, 1);
}

void LogEventFireBase::LogEventLevelSkip(int duration_second, int coins_shoot) {
  // The level comes from GameData, not from the caller as in LogLevelEnd, so log the skip before
  // the current level changes.
  Send("stage_skip", {{"level", GameData::level}, {"duration_second", duration_second}, {"coins_shoot", coins_shoot}});
}

void LogEventFireBase::LogEventFinishQuest(std::string_view name) {
  Send("fnish_quest", {{"level", GameData::level}, {"name", Text(name)}});
}

void LogEventFireBase::LogEventDeath(int level, int currentDeath, int posXDie, std::string_view isNoel) {
  Send(Text(isNoel) + "player_death", {{"level", level}, {"current_death", currentDeath}, {"position", posXDie}});
}

void LogEventFireBase::LogStartScene() {
  const std::string name = engine::SceneManager::GetActiveSceneName();
  // The mark is kept under the scene's name, so a renamed scene is reported again.
  if (GameData::GetStartScene(name) != 0) return;
  Send("start_scene", {{"name", name}});
  GameData::SetStartScene(name, 1);
}

void LogEventFireBase::LogPassLevel(int /*lv*/) {}

void LogEventFireBase::LogEventCheckInter(std::string_view /*position*/) {}

void LogEventFireBase::StartShowInter(bool /*has_ads*/) {}

bool LogEventFireBase::CheckInternet() { return engine::Connectivity::IsReachable(); }
