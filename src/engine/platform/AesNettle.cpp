#include "engine/platform/Aes.h"
#include "engine/platform/AesCipher.h"

#include <nettle/aes.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <array>

namespace engine::aes_cipher {
namespace {

static_assert(BLOCK_SIZE == AES_BLOCK_SIZE && BLOCK_SIZE == IV_SIZE);

// CBC changes the vector it is given as it goes: each call works on its own copy.
std::array<std::uint8_t, IV_SIZE> Chain(const std::vector<std::uint8_t>& iv) {
    std::array<std::uint8_t, IV_SIZE> chain{};
    std::copy(iv.begin(), iv.end(), chain.begin());
    return chain;
}

// Nettle's CBC takes the block function with an untyped context.
void DecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst,
                   const std::uint8_t* src) {
    aes256_decrypt(static_cast<const aes256_ctx*>(ctx), length, dst, src);
}

}  // namespace

// PKCS#7: 1 to 16 bytes, each holding their count, so that a whole number of blocks still gets a
// full block of padding.
std::vector<std::uint8_t> Encrypt(const std::string& plainText,
                                  const std::vector<std::uint8_t>& key,
                                  const std::vector<std::uint8_t>& iv) {
    const std::size_t padding = BLOCK_SIZE - plainText.size() % BLOCK_SIZE;
    std::vector<std::uint8_t> data(plainText.begin(), plainText.end());
    data.resize(plainText.size() + padding, static_cast<std::uint8_t>(padding));
    aes256_ctx ctx{};
    aes256_set_encrypt_key(&ctx, key.data());
    std::array<std::uint8_t, IV_SIZE> chain = Chain(iv);
    cbc_aes256_encrypt(&ctx, chain.data(), data.size(), data.data(), data.data());
    return data;
}

std::string Decrypt(const std::vector<std::uint8_t>& cipherText,
                    const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv) {
    std::string plain(cipherText.size(), '\0');
    auto* out = reinterpret_cast<std::uint8_t*>(plain.data());
    aes256_ctx ctx{};
    aes256_set_decrypt_key(&ctx, key.data());
    std::array<std::uint8_t, IV_SIZE> chain = Chain(iv);
    cbc_decrypt(&ctx, &DecryptBlocks, BLOCK_SIZE, chain.data(), cipherText.size(), out,
                cipherText.data());
    const std::size_t padding = out[plain.size() - 1];
    const auto isPadding = [padding](char c) { return static_cast<std::uint8_t>(c) == padding; };
    const bool padded =
        padding >= 1 && padding <= BLOCK_SIZE &&
        std::all_of(plain.end() - static_cast<std::ptrdiff_t>(padding), plain.end(), isPadding);
    if (!padded) throw AesError("AES: wrong key or damaged data (bad padding)");
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace engine::aes_cipher
