/*
 * Follows the connection password through the profile and back: SaveAppSettings stores it, Get
 * reads the raw stored text, and LoadAppSettings or OpenStoredPassword opens it again. Profile and
 * key file both lie in the fixture's temporary folder, so a test can damage, remove or replace
 * either one. Refusals show up as recorded message boxes in `prompt`, which is why many tests
 * count them. Old-form texts are made here with the program's own mask function.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/settings/saved_password.h"
#include "app/settings/settings_store.h"
#include "settings_fixture.h"

namespace {

// A password in the old scrambled form, as earlier versions wrote it.
std::string LegacyForm(const std::string& plain) {
    std::string text;
    // Two hexadecimal digits and the closing NUL.
    char pair[3];
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // XOR with the same mask also undoes the scrambling. The cast keeps a byte above 127 from
        // becoming a negative int, which would print as more than two digits.
        std::snprintf(pair, sizeof pair, "%02X",
                      static_cast<unsigned char>(plain[i]) ^ LegacyPasswordMask(i, plain.size()));
        text += pair;
    }
    return text;
}

AppSettings WithPassword(const std::string& password, int32_t save) {
    AppSettings s;
    s.serverName = "DEMO";
    s.userLogin = "sa";
    s.password = password;
    s.savePassword = save;
    return s;
}

}  // namespace

TEST_F(SettingsTest, SavedPasswordIsSealedAndComesBack) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("Tr0ub4dor&3", 1), true, {}));

    const std::string stored = Get("Connection Parameters", "UserPassword");
    EXPECT_EQ(stored.find("Tr0ub4dor"), std::string::npos);
    EXPECT_EQ(stored.size() % 2, 0u);
    // 24 bytes of nonce, 16 of authentication tag and 11 of password make 51 bytes, so at least
    // 102 hexadecimal digits.
    EXPECT_GE(stored.size(), 2u * (24 + 16 + 11));
    EXPECT_EQ(stored.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(Mode("gantry.key"), 0600u);
    EXPECT_EQ(Mode("gantry.ini"), 0600u);

    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "Tr0ub4dor&3");
    EXPECT_EQ(loaded.savePassword, 1);
    EXPECT_EQ(prompt.Count(), 0u);

    // Every save seals afresh; the text changes, the password does not.
    ASSERT_TRUE(SaveAppSettings(loaded, true, {}));
    // A new nonce gives a different text even for an unchanged password, so stored texts can't be
    // compared to see whether the password changed.
    EXPECT_NE(Get("Connection Parameters", "UserPassword"), stored);
    AppSettings again;
    LoadAppSettings(again);
    EXPECT_EQ(again.password, "Tr0ub4dor&3");
}

TEST_F(SettingsTest, PasswordNotKeptWhenSavePasswordIsOff) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 0), true, {}));
    // Get gives "<missing>" for an absent key, so the empty text means that the entry is there
    // without a value. No key file appears either, as nothing had to be sealed.
    EXPECT_EQ(Get("Connection Parameters", "UserPassword"), "");
    EXPECT_FALSE(Exists("gantry.key"));
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
}

TEST_F(SettingsTest, DamagedStoredPasswordIsRefusedWithItsMessage) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    const std::string sealed = Get("Connection Parameters", "UserPassword");
    std::string flipped = sealed;
    // Changes the last digit to another valid one: the text still reads as hexadecimal of the
    // right length, so only the box's authentication can notice.
    flipped[sealed.size() - 1] = sealed.back() == '0' ? '1' : '0';

    // In turn: an odd number of digits, a changed box, a character that is no hexadecimal digit,
    // and one byte too many. The prompt is cleared each round so that the count of 1 belongs to
    // that text alone.
    for (const std::string& damaged : {sealed.substr(1), flipped, std::string("12G4"), sealed + "00"}) {
        prompt.Clear();
        Set("Connection Parameters", "UserPassword", damaged);
        AppSettings loaded;
        LoadAppSettings(loaded);
        EXPECT_EQ(loaded.password, "") << damaged;
        ASSERT_EQ(prompt.Messages().size(), 1u) << damaged;
        EXPECT_EQ(prompt.Messages()[0], "Gantry|Invalid connection password found\nin Gantry profile !");
        EXPECT_EQ(loaded.serverName, "DEMO");  // loading goes on
    }
}

TEST_F(SettingsTest, SealedPasswordOpensOnlyWithThisUsersKey) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    // Without its key the sealed text is as unreadable as one from another user.
    std::filesystem::remove(PasswordKeyPath());
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "");
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_FALSE(Exists("gantry.key"));  // reading never makes a key
}

TEST_F(SettingsTest, KeyFileWithWideModeIsTakenBack) {
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    // Loading still works with a key file others can read, but narrows its mode back to 0600.
    std::filesystem::permissions(PasswordKeyPath(), std::filesystem::perms(0644));
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "secret");
    EXPECT_EQ(Mode("gantry.key"), 0600u);
}

TEST_F(SettingsTest, OldScrambledFormIsReadAndNeverWritten) {
    // Written straight into the profile, since saving would seal it.
    Set("Connection Parameters", "UserPassword", LegacyForm("old-pass"));
    Set("Connection Parameters", "SavePassword", "1");
    AppSettings loaded;
    LoadAppSettings(loaded);
    EXPECT_EQ(loaded.password, "old-pass");
    EXPECT_EQ(OpenStoredPassword(LegacyForm("old-pass")).form, StoredPasswordForm::Legacy);
    EXPECT_EQ(prompt.Count(), 0u);

    ASSERT_TRUE(SaveAppSettings(loaded, false, {}));
    const std::string rewritten = Get("Connection Parameters", "UserPassword");
    EXPECT_NE(rewritten, LegacyForm("old-pass"));
    EXPECT_EQ(OpenStoredPassword(rewritten).form, StoredPasswordForm::Sealed);
    EXPECT_EQ(OpenStoredPassword(rewritten).plain, "old-pass");
}

TEST_F(SettingsTest, PasswordConversionInBothDirections) {
    EXPECT_EQ(EncodeSavedPassword("", 1), "");
    EXPECT_EQ(EncodeSavedPassword("", 0), "");
    const std::string stored = EncodeSavedPassword("p@ss word", 1);
    EXPECT_EQ(EncodeSavedPassword(stored, 0), "p@ss word");
    EXPECT_EQ(EncodeSavedPassword(LegacyForm("abc"), 0), "abc");
    // A legacy text that decodes to a NUL byte is damaged.
    std::string withNul = LegacyForm("ab");
    // A NUL byte XORed with its mask is the mask itself, so putting the mask of index 0, length 2,
    // in place of the first two digits makes the first character decode to NUL.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", LegacyPasswordMask(0, 2));
    withNul.replace(0, 2, pair);
    EXPECT_EQ(EncodeSavedPassword(withNul, 0), "");
    // The count covers the whole test: the empty texts and good conversions above showed nothing.
    EXPECT_EQ(prompt.Messages().size(), 1u);
}

TEST_F(SettingsTest, UnusableKeyFileKeepsThePasswordOutOfTheProfile) {
    std::filesystem::create_directories(folder);
    // A directory can't be opened as a key file by any user, root included, so the failure doesn't
    // depend on who runs the test.
    std::filesystem::create_directory(PasswordKeyPath());  // a folder where the key should be
    // The save as a whole still succeeds; only the password is left out, with one message.
    ASSERT_TRUE(SaveAppSettings(WithPassword("secret", 1), true, {}));
    EXPECT_EQ(Get("Connection Parameters", "UserPassword"), "");
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], std::string("Gantry|") + kUnprotectedPasswordText);
}
