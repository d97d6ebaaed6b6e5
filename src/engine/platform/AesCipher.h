#pragma once
// The cipher library behind Aes: Nettle on the desktop (AesNettle.cpp), OpenSSL's libcrypto in
// the browser (AesOpenSsl.cpp), whose static link must not bring a relinking duty. The build
// compiles one of them. Aes has checked the arguments; both give the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::aes_cipher {

constexpr std::size_t KEY_SIZE = 32;
constexpr std::size_t IV_SIZE = 16;
constexpr std::size_t BLOCK_SIZE = 16;

// AES-256-CBC with PKCS#7 padding. cipherText is a whole number of blocks; a wrong key or damaged
// data raises AesError.
std::vector<std::uint8_t> Encrypt(const std::string& plainText,
                                  const std::vector<std::uint8_t>& key,
                                  const std::vector<std::uint8_t>& iv);
std::string Decrypt(const std::vector<std::uint8_t>& cipherText,
                    const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv);

}  // namespace engine::aes_cipher
