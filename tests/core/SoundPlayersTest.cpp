// The effects player, the music player and the scene's sound manager over the null audio device:
// the on/off flags, the crossed volume keys, the area music and who lives across scenes.
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/BGSounds.h"
#include "core/Constants.h"
#include "core/GameData.h"
#include "core/SoundBase.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "tests/support/TestGame.h"

using ::testing::Contains;
using engine::AudioRecord;
using engine::AudioSource;
using engine::PlayerPrefs;
using Kind = engine::AudioRecord::Kind;

namespace {

// Runs the effects player, the music player and the scene's sound manager as components on test
// objects, then reads what they did from the audio records, the state of the sources and the
// stored preferences. The helpers build one component each with its clip fields filled in. A test
// then steps the engine so that start-up code can run before the players are called. The "sound"
// and "effect" preferences are inverted: 1 means switched off and 0 switched on. Plays() returns
// the records since the last clear, so a test that reuses a player clears them or compares the
// whole history.
class SoundPlayersTest : public support::GameTest {
 protected:
  SoundPlayersTest() {
    // Each clip lasts one second, so a wait of 1.1 s is enough for a source to fall quiet again.
    for (const char* clip : {"acCoin", "jump", "cheer", "loop_countDown", "shield_impact", "world1_music",
                             "castle_music", "boss_music", "starBonus", "water_bonus", "clouds_bonus",
                             "underground_bonus", "noel_music"}) {
      audio().RegisterClip(clip, 1.0f);
    }
    // At level 0 both PlayMusic and PlaySoundEffect do nothing, so the fixture starts in a level
    // and the tests of that rule set 0 themselves.
    GameData::level = 1;
  }
  engine::AudioSystem& audio() { return engine.Service<engine::AudioSystem>(); }

  // The effects player with a few clips, on its own object with its source.
  SoundBase* Effects(const char* name = "Effects") {
    engine::GameObject* go = MakeObject(name);
    // The source goes on first. No test assigns the player's audioSource field, so the player has
    // to pick the source up from its own object.
    Add<AudioSource>(go);
    SoundBase* s = Add<SoundBase>(go);
    // Each field holds its own name, so the clip in a record tells which field was played.
    s->acCoin = "acCoin";
    s->jump = "jump";
    s->cheer = "cheer";
    s->loop_countDown = "loop_countDown";
    s->shield_impact = "shield_impact";
    return s;
  }
  // Builds the music player on a looping source. The object's name becomes the source name in the
  // records, which is how Plays() and Last() tell music from effects.
  BGSounds* Music(const char* name = "Music") {
    engine::GameObject* go = MakeObject(name);
    Add<AudioSource>(go)->loop = true;
    BGSounds* m = Add<BGSounds>(go);
    m->world1_music = "world1_music";
    m->castle_music = "castle_music";
    m->boss_music = "boss_music";
    m->starBonus = "starBonus";
    m->water_bonus = "water_bonus";
    m->clouds_bonus = "clouds_bonus";
    m->underground_bonus = "underground_bonus";
    m->noel_music = "noel_music";
    return m;
  }
  // One pair of buttons for music and one for effects. The "on" button shows while the stored flag
  // is 0, the "off" button while it is 1.
  struct Buttons {
    engine::GameObject* onSound;
    engine::GameObject* offSound;
    engine::GameObject* onEffect;
    engine::GameObject* offEffect;
  };
  // A scene's sound manager; the menu source and the buttons only when asked for.
  SoundManager* Manager(bool menuSource, Buttons* buttons = nullptr) {
    engine::GameObject* go = MakeObject("SoundManager");
    Add<AudioSource>(go);
    SoundManager* m = Add<SoundManager>(go);
    // The menu source sits on an object of its own, apart from the manager's source. With it the
    // manager starts and pauses menu music itself; without it the manager acts on the music
    // player, as in a level.
    if (menuSource) m->audioSource = Add<AudioSource>(MakeObject("MenuMusic"));
    if (buttons) {
      *buttons = {MakeObject("btnOnSound"), MakeObject("btnOffSound"), MakeObject("btnOnEffect"),
                  MakeObject("btnOffEffect")};
      // The fields are filled after the component is added but before the caller's Step, so the
      // manager has them when it first shows the stored flags.
      m->btnOnSound = buttons->onSound;
      m->btnOffSound = buttons->offSound;
      m->btnOnEffect = buttons->onEffect;
      m->btnOffEffect = buttons->offEffect;
    }
    return m;
  }

  // "<source> <clip>" for every play and one-shot since the last clear.
  std::vector<std::string> Plays() {
    std::vector<std::string> out;
    for (const AudioRecord& r : audio().Records()) {
      // Stop and pause records are left out, so silencing a source does not disturb the counts.
      if (r.kind == Kind::Play || r.kind == Kind::PlayOneShot) out.push_back(r.source + " " + r.clip);
    }
    return out;
  }
  // Later matches overwrite earlier ones, so the newest record wins. The result is empty when the
  // source has no such record, so a caller that reads it directly must have caused one first.
  std::optional<AudioRecord> Last(Kind kind, const std::string& source) {
    std::optional<AudioRecord> found;
    for (const AudioRecord& r : audio().Records(kind)) {
      if (r.source == source) found = r;
    }
    return found;
  }
  void Silence() {
    // Sources are stopped before the records are cleared, because a stop can leave a record too.
    // Stopping also matters in itself: PlaySoundEffect does nothing while the effects source still
    // sounds.
    for (AudioSource* s : engine.FindObjectsOfType<AudioSource>()) s->Stop();
    audio().ClearRecords();
  }
};

// Five ways of playing are tried with three flag values. The 0.5 row shows that the flag is
// compared with exactly 1 and not treated as true or false: it still plays.
TEST_F(SoundPlayersTest, EffectsAreSilentOnlyWhenTheStoredFlagIsExactlyOne) {
  SoundBase* fx = Effects();
  // The loop and wake effects sound on the scene manager's source, so a manager has to exist even
  // though the test never calls it.
  Manager(false);
  Step();
  AudioSource* own = engine.Find("Effects")->GetComponent<AudioSource>();
  struct Op {
    const char* name;
    std::function<void()> play;
  };
  const std::vector<Op> ops = {
      {"PlaySound", [fx] { fx->PlaySound(fx->acCoin); }},
      {"PlaySoundEffect", [fx] { fx->PlaySoundEffect(fx->jump); }},
      {"PlaySoundLoop", [fx] { fx->PlaySoundLoop(fx->loop_countDown); }},
      {"PlaySoundOnWake", [fx] { fx->PlaySoundOnWake(fx->shield_impact); }},
      {"PlaySoundOnWake with a source", [fx, own] { fx->PlaySoundOnWake(fx->shield_impact, own); }},
  };
  for (float flag : {1.0f, 0.5f, 0.0f}) {
    PlayerPrefs::SetFloat("effect", flag);
    for (const Op& op : ops) {
      // Without this the clip left by PlaySound would block PlaySoundEffect in the next round, and
      // the count below would include earlier plays.
      Silence();
      op.play();
      EXPECT_EQ(Plays().size(), flag == 1.0f ? 0u : 1u) << op.name << " with effect " << flag;
    }
  }
  // The loop ended with the flag at 0, so this reads back its last value; the setter is then
  // checked against the raw preference key.
  EXPECT_EQ(SoundBase::GetEffect(), 0.0f);
  SoundBase::SetEffect(1);
  EXPECT_EQ(PlayerPrefs::GetFloat("effect"), 1.0f);
}

// Loop and wake effects go to the scene manager's source, a wake effect given a source goes to
// that one, and PlaySound uses the player's own source.
TEST_F(SoundPlayersTest, WhereEachEffectPlays) {
  SoundBase* fx = Effects();
  Manager(false);
  Step();
  AudioSource* own = engine.Find("Effects")->GetComponent<AudioSource>();
  AudioSource* scene = SoundManager::Instance->audio.Get();
  ASSERT_NE(scene, nullptr);
  AudioSource* elsewhere = Add<AudioSource>(MakeObject("Enemy"));

  fx->PlaySoundLoop(fx->loop_countDown);
  EXPECT_TRUE(scene->loop);
  EXPECT_EQ(scene->clip.name, "loop_countDown");
  fx->PlaySoundOnWake(fx->shield_impact);
  // The countdown left the shared source looping. A wake effect has to clear that, or the shield
  // sound would repeat without end.
  EXPECT_FALSE(scene->loop);
  EXPECT_EQ(scene->clip.name, "shield_impact");
  fx->PlaySoundOnWake(fx->acCoin, elsewhere);
  EXPECT_EQ(elsewhere->clip.name, "acCoin");
  fx->PlaySound(fx->cheer);
  EXPECT_FALSE(own->loop);
  // Pausing reaches the player's own source, and as a pause is not a play it adds nothing to the
  // list below.
  fx->PauseAudio();
  EXPECT_TRUE(own->isPaused());
  EXPECT_THAT(Plays(), ::testing::ElementsAre("SoundManager loop_countDown", "SoundManager shield_impact",
                                              "Enemy acCoin", "Effects cheer"));
}

TEST_F(SoundPlayersTest, ALayeredEffectWaitsForTheEffectsSourceToBeQuiet) {
  SoundBase* fx = Effects();
  Step();
  fx->PlaySound(fx->cheer);
  audio().ClearRecords();
  fx->PlaySoundEffect(fx->jump);
  EXPECT_TRUE(Plays().empty());  // cheer still sounds

  fx->PlaySound(fx->acCoin);  // replaces cheer
  EXPECT_THAT(Plays(), ::testing::ElementsAre("Effects acCoin"));
  // The coin clip started just before and lasts 1.0 s, so after 1.1 s the source is quiet and a
  // layered effect may sound.
  StepSeconds(1.1f);
  audio().ClearRecords();
  fx->PlaySoundEffect(fx->jump);
  EXPECT_THAT(Plays(), ::testing::ElementsAre("Effects jump"));
  // The effect is recorded as a one-shot, not as a Play that would replace the source's clip.
  ASSERT_EQ(audio().Records(Kind::PlayOneShot).size(), 1u);

  // With the source stopped, the level is the one remaining reason for the effect to stay silent.
  Silence();
  GameData::level = 0;  // no level chosen: no layered effects
  fx->PlaySoundEffect(fx->jump);
  EXPECT_TRUE(Plays().empty());
}

TEST_F(SoundPlayersTest, EffectsFollowTheMusicValueAndMusicTheSoundValue) {
  SoundBase* fx = Effects();
  BGSounds* bg = Music();
  Step();
  // The two saved values are crossed between the players: the first, 0.3, is heard on the music
  // and the second, 0.8, on the effects.
  GameData::SaveSound(0.3f, 0.8f);
  // GetSound(false) gives the second saved value, here 0.8, and it has to be copied into
  // volumeMusic before the effect plays. The music needs no such copy, as the later change to 0.6
  // shows.
  GameData::volumeMusic = GameData::GetSound(false);
  fx->PlaySound(fx->acCoin);
  bg->PlayMusic(bg->world1_music);
  EXPECT_FLOAT_EQ(Last(Kind::Play, "Effects")->volume, 0.8f);
  EXPECT_FLOAT_EQ(Last(Kind::Play, "Music")->volume, 0.3f);

  GameData::SaveSound(0.6f, 0.8f);  // read again at each music change
  bg->PlayMusic(bg->castle_music);
  EXPECT_FLOAT_EQ(Last(Kind::Play, "Music")->volume, 0.6f);
}

// Asking for the clip that already plays leaves it running, so two calls give one record. Records
// are not cleared in between, so the second list holds the whole history.
TEST_F(SoundPlayersTest, MusicContinuesTheSameClipAndRestartsAnother) {
  BGSounds* bg = Music();
  Step();
  bg->PlayMusic(bg->world1_music);
  bg->PlayMusic(bg->world1_music);
  EXPECT_THAT(Plays(), ::testing::ElementsAre("Music world1_music"));
  bg->PlayMusic(bg->castle_music);
  EXPECT_THAT(Plays(), ::testing::ElementsAre("Music world1_music", "Music castle_music"));
  EXPECT_EQ(bg->curClip.name, "castle_music");

  // The star's music does not become the music to come back to.
  bg->PlayMusic(bg->starBonus);
  // curClip still names the castle music while the source plays the star's. Playing curClip
  // therefore counts as a change of clip and starts the castle music again.
  EXPECT_EQ(bg->curClip.name, "castle_music");
  bg->PlayMusic(bg->curClip);
  EXPECT_EQ(Plays().back(), "Music castle_music");

  bg->Stop();
  EXPECT_TRUE(Last(Kind::Stop, "Music").has_value());
}

TEST_F(SoundPlayersTest, MusicIsIgnoredOutsideALevelAndWhileSwitchedOff) {
  BGSounds* bg = Music();
  Step();
  GameData::level = 0;
  bg->PlayMusic(bg->world1_music);
  EXPECT_TRUE(Plays().empty());
  // An ignored request is not remembered either, so it cannot come back later as the current
  // music.
  EXPECT_TRUE(bg->curClip.empty());

  GameData::level = 3;
  SoundBase::SetSound(1);
  bg->PlayMusic(bg->world1_music);
  EXPECT_TRUE(Plays().empty());
  PlayerPrefs::SetFloat("sound", 0.5f);  // only exactly 1 is off
  bg->PlayMusic(bg->world1_music);
  EXPECT_THAT(Plays(), ::testing::ElementsAre("Music world1_music"));
}

// Each row sets the four values the choice depends on and names the clip expected on the music
// source. A secret area is decided by typeUnderMap alone: the hidden area keeps its music with
// both the boss map and Christmas set. Outside one typeUnderMap is ignored, and a boss map comes
// before Christmas.
TEST_F(SoundPlayersTest, AreaMusicByWhereTheHeroIs) {
  BGSounds* bg = Music();
  SoundManager* manager = Manager(false);
  Step();
  struct Case {
    const char* name;
    bool inSecret;
    int underMap;
    int typeMap;
    bool noel;
    const char* clip;
  };
  const std::vector<Case> cases = {
      {"under water", true, Constants::UNDER_WATER_MAP, 0, false, "water_bonus"},
      {"sky", true, Constants::SKY_MAP, 0, false, "clouds_bonus"},
      {"hidden area", true, Constants::HIDDEN_MAP, Constants::BOSS_MAP, true, "underground_bonus"},
      {"secret area of kind 3", true, Constants::UNDER_HIDDEN_MAP, 0, false, "boss_music"},
      {"secret area of kind 0", true, 0, Constants::BOSS_MAP, false, "boss_music"},
      {"boss level", false, Constants::SKY_MAP, Constants::BOSS_MAP, false, "castle_music"},
      {"boss level of the Christmas series", false, 0, Constants::BOSS_MAP, true, "castle_music"},
      {"Christmas level", false, 0, Constants::MAP_WINTER_NOEL, true, "noel_music"},
      {"normal level", false, Constants::UNDER_WATER_MAP, 1, false, "world1_music"},
  };
  for (const Case& c : cases) {
    // Boss music is put on before each choice, so the two rows that expect boss_music pass when
    // the manager leaves the music as it is.
    bg->PlayMusic(bg->boss_music);
    GameData::inSecretMap = c.inSecret;
    GameData::typeUnderMap = c.underMap;
    GameData::typeMap = c.typeMap;
    GameData::isNoel = c.noel;
    manager->SetSoundBGType();
    EXPECT_EQ(bg->audioSource->clip.name, c.clip) << c.name;
    EXPECT_TRUE(bg->audioSource->isPlaying()) << c.name;
  }
  // The log text is matched to the letter, with its spelling and the space at its end.
  EXPECT_THAT(Logged(engine::LogLevel::Info), Contains("mussic water "));
}

TEST_F(SoundPlayersTest, ThePlayersLiveAcrossScenesAndLaterCopiesGo) {
  // The scenes build nothing, so whatever exists after a load was made by the test or carried
  // over.
  engine.RegisterScene("Splash", [] {});
  engine.RegisterScene("Menu", [] {});
  // A scene is loaded before the players are made, so they have one to outlive when Menu replaces
  // it.
  ASSERT_TRUE(LoadScene("Splash"));
  SoundBase* fx = Effects();
  BGSounds* bg = Music();
  Manager(false);
  Step();
  ASSERT_EQ(SoundBase::Instance.Get(), fx);
  ASSERT_EQ(BGSounds::Instance.Get(), bg);

  ASSERT_TRUE(LoadScene("Menu"));
  EXPECT_EQ(SoundBase::Instance.Get(), fx);
  EXPECT_EQ(BGSounds::Instance.Get(), bg);
  EXPECT_FALSE(SoundManager::Instance);  // the manager went with its scene

  // These stand for the players that a second scene brings along; the first ones must stay the
  // instances.
  Effects("Effects copy");
  Music("Music copy");
  SoundManager* menuManager = Manager(false);
  Step(2);
  EXPECT_EQ(SoundBase::Instance.Get(), fx);
  EXPECT_EQ(BGSounds::Instance.Get(), bg);
  EXPECT_EQ(SoundManager::Instance.Get(), menuManager);
  EXPECT_EQ(engine.FindObjectsOfType<SoundBase>().size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<BGSounds>().size(), 1u);
  // The copy's whole object goes, not just its player component.
  EXPECT_EQ(engine.Find("Effects copy"), nullptr);
  // The survivor must still hold its source, or it would live on with nothing to play through.
  EXPECT_NE(fx->audioSource.Get(), nullptr);
}

TEST_F(SoundPlayersTest, TheManagerShowsTheStoredFlagsOnItsButtons) {
  struct Case {
    float sound;
    float effect;
    bool onSound, offSound, onEffect, offEffect;
  };
  // Buttons start shown; a value other than 0 and 1 leaves them as they are.
  const std::vector<Case> cases = {{0, 0, true, false, true, false},
                                   {1, 1, false, true, false, true},
                                   {0.5f, 0, true, true, true, false},
                                   {1, 0.5f, false, true, true, true}};
  for (const Case& c : cases) {
    PlayerPrefs::SetFloat("sound", c.sound);
    // Both flags are stored before the manager is built and stepped. Each row also gets new
    // buttons, so what an earlier row hid does not carry over.
    PlayerPrefs::SetFloat("effect", c.effect);
    Buttons b{};
    Manager(false, &b);
    Step();
    EXPECT_EQ(b.onSound->activeSelf(), c.onSound) << c.sound;
    EXPECT_EQ(b.offSound->activeSelf(), c.offSound) << c.sound;
    EXPECT_EQ(b.onEffect->activeSelf(), c.onEffect) << c.effect;
    EXPECT_EQ(b.offEffect->activeSelf(), c.offEffect) << c.effect;
  }
}

TEST_F(SoundPlayersTest, TheMenuMusicAndTheToggles) {
  // The menu source is given no clip by the helper. In this test underground_bonus is held by the
  // music player's field, so that player is built and stepped before the manager.
  Music();
  Step();
  Buttons b{};
  SoundManager* menu = Manager(true, &b);
  Step();
  AudioSource* menuSource = menu->audioSource.Get();
  EXPECT_EQ(menuSource->clip.name, "underground_bonus");
  EXPECT_TRUE(menuSource->loop);
  EXPECT_TRUE(menuSource->isPlaying());

  // Switching music off stores 1, swaps the two buttons and pauses the menu source; switching it
  // on undoes all three and the source plays again.
  menu->OffSound();
  EXPECT_EQ(SoundBase::GetSound(), 1.0f);
  EXPECT_FALSE(b.onSound->activeSelf());
  EXPECT_TRUE(b.offSound->activeSelf());
  EXPECT_TRUE(menuSource->isPaused());
  menu->OnSound();
  EXPECT_EQ(SoundBase::GetSound(), 0.0f);
  EXPECT_TRUE(b.onSound->activeSelf());
  EXPECT_FALSE(b.offSound->activeSelf());
  EXPECT_TRUE(menuSource->isPlaying());

  menu->OffEffect();
  EXPECT_EQ(SoundBase::GetEffect(), 1.0f);
  EXPECT_FALSE(b.onEffect->activeSelf());
  EXPECT_TRUE(b.offEffect->activeSelf());
  menu->OnEffect();
  EXPECT_EQ(SoundBase::GetEffect(), 0.0f);
  EXPECT_TRUE(b.onEffect->activeSelf());

  // With music off, a new scene's menu does not start it.
  menu->OffSound();
  // The plays of the first menu would otherwise still be in the list that has to be empty.
  audio().ClearRecords();
  Manager(true);
  Step();
  EXPECT_TRUE(Plays().empty());
}

// Without a menu source the switch acts on the music player. Off stops it and also makes PlayMusic
// ignore the next clip, while on just lifts that block.
TEST_F(SoundPlayersTest, MusicOffInALevelStopsTheMusicPlayer) {
  BGSounds* bg = Music();
  SoundManager* level = Manager(false);
  Step();
  bg->PlayMusic(bg->world1_music);
  level->OffSound();
  EXPECT_FALSE(bg->audioSource->isPlaying());
  bg->PlayMusic(bg->castle_music);
  EXPECT_FALSE(bg->audioSource->isPlaying());
  level->OnSound();  // the music returns at the next change
  EXPECT_FALSE(bg->audioSource->isPlaying());
  level->SetSoundBGType();
  EXPECT_TRUE(bg->audioSource->isPlaying());
}

TEST_F(SoundPlayersTest, EveryClipFieldHasAnEntryInTheSoundIndex) {
  std::ifstream in(std::string(BRUMO_ASSETS_DIR) + "/Sounds/index.txt");
  ASSERT_TRUE(in.is_open());
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) {
    // Blank lines and lines starting with # are skipped. Any other line counts whole as a clip
    // name, so a trailing space would make it a different name.
    if (!line.empty() && line.front() != '#') listed.insert(line);
  }
  // The names of the fields are compared here, not their values, so fields the helpers leave unset
  // are checked as well.
  std::vector<std::string> clips = engine::FieldNames(*Effects());
  for (const std::string& name : engine::FieldNames(*Music())) clips.push_back(name);
  // The count covers both players together and has to change when a clip field is added or
  // removed. It also keeps the loop below from passing on an empty list.
  EXPECT_EQ(clips.size(), 41u);
  // The check runs one way: the index may list names that no field uses.
  for (const std::string& clip : clips) EXPECT_TRUE(listed.count(clip)) << clip;
}

}  // namespace
