/*
 * Tests the settings window: the two sound switches, the choice of language and the button to the
 * group page. Tests enter the menu, open the settings by tapping and compare the screen with the
 * audio players, the stored preferences or the recorded links. Preferences and addresses are set
 * before the window is opened, because it is built to match them. The language list opens from
 * within the settings, so OpenLanguages needs that window to be there.
 */
#include "engine/services/LinkOpener.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioMgr.h"
#include "services/ServiceSettings.h"
#include "ui/menu/settings/UIMain_Language.h"
#include "ui/menu/settings/UIMain_Setting.h"
#include "ui/menu/shop/ShopTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// Despite the word Mute in these keys, the stored value is 0 for a muted player and 1 for one that
// can be heard.
constexpr std::string_view SoundKey = "AudioManager.AudioPlayer.SoundAudioPlayer.Mute";
constexpr std::string_view UISoundKey = "AudioManager.AudioPlayer.UISoundAudioPlayer.Mute";
constexpr std::string_view MusicKey = "AudioManager.AudioPlayer.MusicAudioPlayer.Mute";

class SettingsTest : public ShopTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenSettings() {
        EnterMenu();
        Tap("Settings");
        Wait(0.5f);
        ASSERT_TRUE(IsOpen<UIMain_Setting>());
    }

    void OpenLanguages() {
        Tap("Change");
        Wait(0.5f);
    }

    /// Taps the row of the language list that shows that name.
    void TapRow(std::string_view shown) {
        // Goes through the buttons that can be reached and taps at the pixel of the match, so the
        // choice takes the way of a real tap. Rows are told from other buttons by their
        // UIMain_LanguageItem, and the first with that name is taken.
        for (const Engine::ReachableButton& control : Engine::ReachableButtons()) {
            const Engine::Object& row = control.button->GetObject();
            if (row.GetComponent<UIMain_LanguageItem>() &&
                row.GetComponentInChildren<Engine::Text>()->GetText() == shown) {
                TapAt(control.windowPixel);
                return;
            }
        }
        ADD_FAILURE() << "no row shows " << shown;
    }

    template <class Player>
    static bool IsMuted() {
        return GameCore::Audio().GetAudioPlayer<Player>()->Mute();
    }

    // The default of -1 tells a key that was never stored from a stored 0 or 1.
    static int Stored(std::string_view key) { return Engine::Preferences::GetInt(key, -1); }

    /// The names on the rows of the language list, with a mark after the current one.
    static Names Rows() {
        Names rows;
        for (const UIMain_LanguageItem* row :
             GameCore::UI().GetView<UIMain_Language>()->GetObject().GetComponentsInChildren<UIMain_LanguageItem>()) {
            const auto* label = row->GetObject().GetComponentInChildren<Engine::Text>();
            const Engine::Object* mark = row->GetObject().Find("Mark");
            // A mark counts only while it is active together with its parents; a row without one
            // is simply not current.
            rows.push_back(label->GetText() + (mark && mark->IsActiveInHierarchy() ? " *" : ""));
        }
        return rows;
    }
};

} // namespace

TEST_F(SettingsTest, SoundSwitch_MutesTheGameAndTheInterface_AndMusicItsOwnPlayer) {
    OpenSettings();
    EXPECT_THAT(Controls(), IsSupersetOf(Names{"On", "Change"}));
    EXPECT_THAT(Controls(), Not(Contains("Off")));

    // Both switches read "On" at first, and the tap takes the sound switch. That one then reads
    // "Off", so the next tap on "On" can only mean the music. When "Off" is tapped later, with
    // both off, it is the sound switch again.
    Tap("On");
    EXPECT_TRUE(IsMuted<Core::SoundAudioPlayer>());
    EXPECT_TRUE(IsMuted<Core::UISoundAudioPlayer>());
    EXPECT_FALSE(IsMuted<Core::MusicAudioPlayer>());
    EXPECT_EQ(Stored(SoundKey), 0);
    EXPECT_EQ(Stored(UISoundKey), 0);
    EXPECT_THAT(Texts(), IsSupersetOf(Names{"Off", "On"}));

    Tap("On");
    EXPECT_TRUE(IsMuted<Core::MusicAudioPlayer>());
    EXPECT_EQ(Stored(MusicKey), 0);
    EXPECT_THAT(Texts(), Not(Contains("On")));

    Tap("Off");
    EXPECT_FALSE(IsMuted<Core::SoundAudioPlayer>());
    EXPECT_FALSE(IsMuted<Core::UISoundAudioPlayer>());
    EXPECT_EQ(Stored(SoundKey), 1);
    EXPECT_EQ(Stored(UISoundKey), 1);
    EXPECT_TRUE(IsMuted<Core::MusicAudioPlayer>());
}

TEST_F(SettingsTest, Switches_ShowTheGameSoundAndTheMusic_NotTheInterfaceSound) {
    // Music and interface sound are muted, the game sound is not. One "On" and one "Off" are
    // therefore expected: the interface's own mute shows on neither switch.
    Engine::Preferences::SetInt(MusicKey, 0);
    Engine::Preferences::SetInt(UISoundKey, 0);
    OpenSettings();
    EXPECT_TRUE(IsMuted<Core::UISoundAudioPlayer>());
    EXPECT_THAT(Texts(), IsSupersetOf(Names{"On", "Off"}));
    EXPECT_EQ(std::ranges::count(Texts(), "On"), 1);
    Tap("On");
    EXPECT_THAT(Texts(), Not(Contains("On")));
}

TEST_F(SettingsTest, LanguageList_NamesEachLanguageInItself_AndMarksTheCurrentOne) {
    // Only German has a row here, so the other languages fall back to their plain names. The order
    // of the list does not come from this table. The restart makes the game read it.
    WriteContent("tables/Language.json", R"({"rows": [{"name": "German", "Language": "Deutsch"}]})");
    Restart();
    OpenSettings();
    OpenLanguages();
    EXPECT_THAT(Rows(), ElementsAre("English *", "Spanish", "Deutsch", "Russian"));

    // The rows go with the list and come back with it, once each.
    Tap("Close");
    EXPECT_FALSE(IsOpen<UIMain_Language>());
    Step();
    OpenLanguages();
    EXPECT_THAT(Rows(), ElementsAre("English *", "Spanish", "Deutsch", "Russian"));
}

TEST_F(SettingsTest, ChoosingALanguage_RewritesEveryText_AndIsRemembered) {
    // The shop's cards, the home screen and the top bar are all made before the change.
    EnterMenu();
    OpenTab(TabViewStatus::Shop);
    OpenTab(TabViewStatus::Battle);
    Tap("Settings");
    Wait(0.5f);
    int heard = 0;
    Engine::Localization::Get().OnLanguageChanged().Add({this, [&] { ++heard; }});
    int choices = 0;
    // The second round picks the language that is already current. It still closes the list and is
    // announced once more, so the count of changes heard equals the number of choices after each
    // round.
    for (const auto& [row, language, words] :
         {std::tuple{"Deutsch", "German",
                     Names{"Einstellungen", "Ton", "An", "Sprache", "Deutsch", "Kampf", "Kapitel 1"}},
          std::tuple{"Deutsch", "German", Names{"Einstellungen", "Deutsch"}},
          std::tuple{"Русский", "Russian", Names{"Настройки", "Звук", "Язык", "Русский", "В бой", "Глава 1"}}}) {
        SCOPED_TRACE(language);
        OpenLanguages();
        TapRow(row);
        EXPECT_EQ(heard, ++choices);
        EXPECT_FALSE(IsOpen<UIMain_Language>());
        EXPECT_TRUE(IsOpen<UIMain_Setting>());
        EXPECT_THAT(Texts(), IsSupersetOf(words));
        EXPECT_EQ(Engine::Preferences::GetString("Language"), language);
    }
    const int minutes = Database::S()->General().Int(ConfigKey::StaminaRechargeMinute);
    // The loop ends in Russian, so the recharge time in the top bar has to carry the Russian unit
    // as well.
    EXPECT_THAT(Texts(), Contains(testing::EndsWith(fmt::format("/{} мин", minutes))));

    Tap("Close");
    OpenTab(TabViewStatus::Shop);
    EXPECT_THAT(Texts(), IsSupersetOf({"Подарок новичку", "Получено: 0/1"}));
}

TEST_F(SettingsTest, GroupPage_IsAskedForInTheAppAndOnTheWeb_AndIsHiddenWithoutAnAddress) {
    struct Case {
        std::string app, web;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"network://page/12", "https://example.org/12", {"network://page/12", "https://example.org/12"}},
        {"network://page/12", "", {"network://page/12"}},
        {"", "https://example.org/12", {"https://example.org/12"}},
        {"", "", {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.app + " " + each.web);
        // Set before the settings are opened, since the window decides then whether to offer the
        // button.
        ServiceSettings::Get().groupAppAddress = each.app;
        ServiceSettings::Get().groupWebAddress = each.web;
        // The recorder keeps the links of earlier rounds, so only those added after this count are
        // compared, in order: the app's address first, then the web's.
        const std::size_t before = Engine::RecordingLinkOpener::Links().size();
        OpenSettings();
        // With both addresses empty there is no button to tap, and the round ends with that check.
        if (each.opened.empty()) {
            EXPECT_THAT(Controls(), Not(Contains("ContactUs")));
            continue;
        }
        Tap("ContactUs");
        const std::vector<std::string>& links = Engine::RecordingLinkOpener::Links();
        EXPECT_EQ(std::vector(links.begin() + static_cast<std::ptrdiff_t>(before), links.end()), each.opened);
    }
}
