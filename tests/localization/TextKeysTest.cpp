/*
 * Keeps the translation tables in step with the source code. One half scans the .cpp and .h files
 * under src with a regular expression for keys passed as literals to the lookup functions; the
 * other half loads the tables and checks that the fully translated ones hold those keys and keep
 * the English placeholders. The scan has tests of its own, because a pattern that stopped matching
 * would leave too few keys to check. A new lookup helper has to be added to the pattern in KeysIn,
 * or its keys go unchecked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "localization/LocalizeDataAsset.h"
#include "localization/Localizer.h"

namespace {

// The indices with their own translations; the others copy English.
constexpr int kFullTables[] = {0, 2, 3, 4, 5, 9, 10};

// Keys a piece of source looks up with a literal: SetKey("…"), Localize("…", IsLocalize("…"),
// the label helpers Keyed(text, "…"), KeyedOrChinese(text, "…", …) and
// KeyedButtonLabel(button, "…", …), the panels' own KeyedLabel, KeyedPill and
// KeyedLink(parent, "name", "…", …), and the extras' card titles CardHeader(card, "…", …).
std::set<std::string> KeysIn(const std::string& source) {
    // Four alternatives, each with its own capture group for the key. The first argument is
    // matched by [^,;]+, which keeps a match from running past a comma or into the next statement,
    // but lets it cross a line break. In KeyedLabel(x, "Label", "on", 30) the third alternative
    // skips the object name "Label" and captures "on". Static, so the pattern is compiled once and
    // not for each source file.
    static const std::regex call(
        R"re((?:SetKey|IsLocalize|Localize)\(\s*"([a-z0-9_]+)")re"
        R"re(|Keyed(?:OrChinese|ButtonLabel)?\([^,;]+,\s*"([a-z0-9_]+)")re"
        R"re(|Keyed(?:Label|Pill|Link)\([^,;]+,\s*"[^"]*",\s*"([a-z0-9_]+)")re"
        R"re(|CardHeader\([^,;]+,\s*"([a-z0-9_]+)")re");
    std::set<std::string> keys;
    // A match fills just the group of the alternative that applied, so the inner loop looks for
    // the one that took part. Group 0 is the whole call and is left out.
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it)
        for (std::size_t group = 1; group < it->size(); ++group)
            if ((*it)[group].matched)
                keys.insert((*it)[group].str());
    return keys;
}

std::set<std::string> KeysUsedInCode() {
    std::set<std::string> keys;
    // Walks the source tree itself, so the test needs the checkout at QB_SOURCE_DIR when it runs,
    // not only when it is built.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QB_SOURCE_DIR "/src")) {
        const auto ext = entry.path().extension();
        // Directories and files with other endings are passed over.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Moves over the keys that are not in the set yet; repeated ones stay behind in the
        // temporary and vanish with it.
        keys.merge(KeysIn(text.str()));
    }
    return keys;
}

// Keys screens being built elsewhere ask for by name (merge mode, settings, network warning,
// promotion card) and the captions of buttons that come and go.
const std::set<std::string> kPromisedKeys = {"level",
                                             "lv_max",
                                             "max",
                                             "merge_bonus_time",
                                             "merge_expert_gacha_body",
                                             "merge_expert_gacha_title",
                                             "merge_expert_power",
                                             "merge_game_city_lv",
                                             "merge_game_city_message",
                                             "merge_left",
                                             "merge_store_ad",
                                             "merge_world",
                                             "settings",
                                             "sound",
                                             "vibration",
                                             "follow_us",
                                             "follow_reward",
                                             "on",
                                             "off",
                                             "close",
                                             "no_network",
                                             "more_games",
                                             "tap_to_continue",
                                             "skip",
                                             "start",
                                             "hint",
                                             "next",
                                             "loading",
                                             "tagline"};

// Returns the distinct places, so order and repetition do not count: "{1} of {0}, {0}" gives {0}
// and {1}. A translation may therefore move a place to where its grammar needs it.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex place(R"(\{[0-9]+\})");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), place), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

class TextKeys : public ::testing::Test {
protected:
    // The engine is given the assets folder of the source tree and a fixed seed, and exists before
    // the tests ask the Localizer for its data.
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        qb::Localizer::SetDeviceLanguage("en");
    }
    std::unique_ptr<engine::Engine> engine_;
};

// Runs the scan on short snippets with known keys. It needs no engine, so it is a plain TEST in a
// suite of its own; GoogleTest does not allow TEST and TEST_F to share a suite name.
TEST(TextKeysScan, EveryFormOfLookupIsFound) {
    struct Case {
        const char* source;
        std::set<std::string> keys;
    };
    // The snippets include a first argument with quotes and parentheses inside, a call broken over
    // two lines, and two lookups in one line. The last two pass variables as keys or contain plain
    // texts such as "Settings", and must yield nothing.
    const Case cases[] = {
        {R"(keyed->SetKey("start");)", {"start"}},
        {R"(data.Localize("merge_world", 2); data.IsLocalize("max"))", {"merge_world", "max"}},
        {R"(LocalizedLabel::Keyed(*label, "next");)", {"next"}},
        {R"(KeyedOrChinese(*label, "hint", HINT::EN(), HINT::CN());)", {"hint"}},
        {R"(KeyedLabel(&holder->Object(), "Label", "on", 30, kInk);)", {"on"}},
        {R"(KeyedLabel(close->Object().Find("face"), "Label", "close", 50, kInk))", {"close"}},
        {R"(ExtrasUi::KeyedLabel(object, "comingSoonTxt", "album_coming_soon", 56, kInk);)",
         {"album_coming_soon"}},
        {"ExtrasUi::KeyedPill(group, \"getWithAdBtn\",\n    \"skin_watch_get\", kSun, {0, 1});",
         {"skin_watch_get"}},
        {R"(KeyedLink(&panel->Object(), "termsOfUseButton", "terms_of_use", 0.28f);)",
         {"terms_of_use"}},
        {R"(KeyedButtonLabel(ok, "ok", 56.0f, engine::Color::White()))", {"ok"}},
        {R"(ExtrasUi::CardHeader(&card->Object(), "room_title", "roomCloseBtn");)", {"room_title"}},
        {R"(SetKey(key); Localize(text, key); CreateText(p, "Label", "Settings"))", {}},
        {R"(CardHeader(card, titleKey, "closeBtn"); KeyedPill(parent, name, key, kSun))", {}},
    };
    // Compares whole sets, so a key found by mistake fails as much as one that was missed.
    for (const Case& c : cases)
        EXPECT_EQ(KeysIn(c.source), c.keys) << c.source;
}

// A sample of keys known to be in the source. It fails if the scan reads the wrong folder or the
// pattern no longer fits the calls, where the next test would pass with too little to check.
TEST_F(TextKeys, TheScreensKeysAreFound) {
    const auto used = KeysUsedInCode();
    for (const char* key :
         {"start", "loading", "tagline", "hint", "next", "album_hint", "album_title", "free",
          "skin_get", "skin_no_thanks", "consent_title", "consent_body", "privacy_policy", "ok"})
        EXPECT_EQ(used.count(key), 1u) << key << " not seen in the source";
}

TEST_F(TextKeys, EveryKeyInUseIsTranslatedInEveryFullTable) {
    auto keys = KeysUsedInCode();
    // Adds the promised keys, which the scan may not find, so both groups go through the same
    // check.
    keys.insert(kPromisedKeys.begin(), kPromisedKeys.end());
    auto& data = qb::Localizer::Data();
    // Fatal, because the loop below uses indices up to 10 and would read past a shorter list.
    ASSERT_EQ(data.localize.size(), 11u);
    // Tables outside kFullTables are left out, since they are copies of the English one.
    for (int index : kFullTables) {
        const auto table = data.localize[static_cast<std::size_t>(index)].GetTable();
        for (const std::string& key : keys)
            EXPECT_EQ(table.count(key), 1u) << "table " << index << " lacks " << key;
    }
}

// A translation that drops or invents a {0} place shows a wrong or a raw text.
TEST_F(TextKeys, TranslationsKeepTheEnglishPlaces) {
    auto& data = qb::Localizer::Data();
    // Table 0 is the reference. It is in kFullTables as well, so it is also compared with itself,
    // which passes trivially.
    const auto english = data.localize[0].GetTable();
    for (int index : kFullTables) {
        const auto table = data.localize[static_cast<std::size_t>(index)].GetTable();
        for (const auto& [key, text] : table) {
            // Must stop the test, because english.at below throws for a key that English lacks. It
            // also catches keys that exist in a translation alone; keys that a translation lacks
            // are caught by the test above, as far as they are in use or promised.
            ASSERT_EQ(english.count(key), 1u) << "table " << index << " has extra key " << key;
            EXPECT_EQ(Placeholders(text), Placeholders(english.at(key)))
                << "table " << index << " key " << key;
        }
    }
}

}  // namespace
