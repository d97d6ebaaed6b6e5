/*
 * Turns the save text into ciphertext and back by handing text, key and vector to engine::Aes.
 * Encrypt and Decrypt both take the vector from the current settings at the time of the call, so a
 * text comes back whole only if "saveIV" has not changed in between.
 */
#include "core/Rijndael.h"

#include "core/Settings.h"
#include "engine/platform/Aes.h"

namespace core {
namespace {
// Copies the bytes one for one, with no check of length or range.
std::vector<std::uint8_t> Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}
}  // namespace

std::vector<std::uint8_t> Rijndael::Encrypt(const std::string& original, const std::string& key) {
    return EncryptStringToBytes(original, Ascii(key), Ascii(Settings::Current().saveIV));
}

std::string Rijndael::Decrypt(const std::vector<std::uint8_t>& soup, const std::string& key) {
    return DecryptStringFromBytes(soup, Ascii(key), Ascii(Settings::Current().saveIV));
}

std::vector<std::uint8_t> Rijndael::EncryptStringToBytes(const std::string& plainText,
                                                         const std::vector<std::uint8_t>& Key,
                                                         const std::vector<std::uint8_t>& IV) {
    return engine::Aes::Encrypt(plainText, Key, IV);
}

std::string Rijndael::DecryptStringFromBytes(const std::vector<std::uint8_t>& cipherText,
                                             const std::vector<std::uint8_t>& Key,
                                             const std::vector<std::uint8_t>& IV) {
    return engine::Aes::Decrypt(cipherText, Key, IV);
}

}  // namespace core
