// The stored form of the saved connection password.
//
// The password is sealed with libsodium's secret box (XSalsa20-Poly1305)
// under a random key of this user, kept in the key file "gantry.key" of the
// settings folder (mode 0600, created on first use; a plain file of this
// user that nobody else can read, else it is refused and replaced), and
// written as "SB1:" and upper-case hexadecimal text of nonce and box. Only
// the same user's key opens it; a changed, cut or foreign text is refused,
// never turned into a wrong password. Sealed texts written without the
// prefix by earlier builds are still opened (the box authenticates them).
//
// Texts written by earlier versions in the old scrambled form (each byte
// combined with a mask of its position and the text length) are still read
// in their exact shape only: 1 to 40 characters, each printable. The program
// never writes that form again: the next save seals the password.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text shown for a stored password that cannot be read.
inline constexpr const char* kInvalidPasswordText = "Invalid connection password found\nin Gantry profile !";
// The text shown when the password cannot be sealed (no usable key file).
inline constexpr const char* kUnprotectedPasswordText =
    "The connection password could not be protected:\nit is not saved in the Gantry profile !";
// The texts shown when the key file could be read by other users: it is
// refused and replaced by a new key.
inline constexpr const char* kExposedKeyText =
    "The key file of the saved connection password could be read by other users:\nit has been replaced by a "
    "new key, and the password must be entered again.";
inline constexpr const char* kExposedKeyResealedText =
    "The key file of the saved connection password could be read by other users:\nit has been replaced by a "
    "new key.";
// The prefix of sealed texts.
inline constexpr const char* kSealedPrefix = "SB1:";

// Direction 1 turns a plain password into its stored form, 0 a stored text
// back into the plain password. Problems are shown in a message box and give
// an empty text. An empty text stays empty.
std::string EncodeSavedPassword(const std::string& text, int direction);

// The pieces, for tests and for callers that show nothing. NoKey: a sealed
// text while the key file is missing (it may come back: the text is kept).
// ExposedKey: the key file could be read by others; it has been removed.
enum class StoredPasswordForm { Empty, Sealed, Legacy, Invalid, NoKey, ExposedKey };

struct OpenedPassword {
    StoredPasswordForm form = StoredPasswordForm::Empty;
    std::string plain;  // empty unless Sealed or Legacy
};

// Seals `plain`; false when the key file cannot be made or read.
// `keyReplaced`, when given, tells that an exposed key file was replaced.
bool SealPassword(const std::string& plain, std::string& stored, bool* keyReplaced = nullptr);
OpenedPassword OpenStoredPassword(const std::string& stored);

// Reads a stored text as EncodeSavedPassword does (showing its messages);
// `keep` becomes true when the text must be written back unchanged while no
// new password is given (a sealed text whose key file is missing).
std::string LoadSavedPassword(const std::string& stored, bool& keep);

// The mask byte of the old form for byte `index` of a password of `length`
// characters.
uint8_t LegacyPasswordMask(std::size_t index, std::size_t length);

// The key file of this user: the settings folder's "gantry.key".
std::string PasswordKeyPath();
