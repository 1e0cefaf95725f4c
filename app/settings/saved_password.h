// The stored form of the saved connection password.
//
// The password is sealed with libsodium's secret box (XSalsa20-Poly1305)
// under a random key of this user, kept in the key file "gantry.key" of the
// settings folder (mode 0600, created on first use), and written as
// upper-case hexadecimal text of nonce and box. Only the same user's key
// opens it; a changed or foreign text is refused, never turned into a wrong
// password.
//
// Texts written by earlier versions in the old scrambled form (each byte
// combined with a mask of its position and the text length) are still read;
// the program never writes that form again: the next save seals the password.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text shown for a stored password that cannot be read.
inline constexpr const char* kInvalidPasswordText = "Invalid connection password found\nin Gantry profile !";
// The text shown when the password cannot be sealed (no usable key file).
inline constexpr const char* kUnprotectedPasswordText =
    "The connection password could not be protected:\nit is not saved in the Gantry profile !";

// Direction 1 turns a plain password into its stored form, 0 a stored text
// back into the plain password. Problems are shown in a message box and give
// an empty text. An empty text stays empty.
std::string EncodeSavedPassword(const std::string& text, int direction);

// The pieces, for tests and for callers that show nothing.
enum class StoredPasswordForm { Empty, Sealed, Legacy, Invalid };

struct OpenedPassword {
    StoredPasswordForm form = StoredPasswordForm::Empty;
    std::string plain;  // empty unless Sealed or Legacy
};

// Seals `plain`; false when the key file cannot be made or read.
bool SealPassword(const std::string& plain, std::string& stored);
OpenedPassword OpenStoredPassword(const std::string& stored);

// The mask byte of the old form for byte `index` of a password of `length`
// characters.
uint8_t LegacyPasswordMask(std::size_t index, std::size_t length);

// The key file of this user: the settings folder's "gantry.key".
std::string PasswordKeyPath();
