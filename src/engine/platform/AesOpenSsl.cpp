/*
 * Runs encryption and decryption through one routine: set up a context, feed the whole input in
 * one update, then finish with the padding step. A failure at any stage becomes an AesError.
 */
#include "engine/platform/Aes.h"
#include "engine/platform/AesCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine::aes_cipher {
namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One pass of EVP over `input`; PKCS#7 padding is EVP's default.
std::vector<std::uint8_t> Run(bool encrypt, const std::uint8_t* input, std::size_t size,
                              const std::vector<std::uint8_t>& key,
                              const std::vector<std::uint8_t>& iv) {
    // Owned by a smart pointer, so the throws below free it too.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        throw AesError("AES: cannot set up the cipher");
    }
    // EVP counts bytes in int; the margin of one block keeps the output size within that range as
    // well.
    if (size > static_cast<std::size_t>(INT_MAX) - BLOCK_SIZE)
        throw AesError("AES: the data is too large");
    // Padding adds 1 to 16 bytes, so one spare block is enough.
    std::vector<std::uint8_t> output(size + BLOCK_SIZE);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), output.data(), &written, input, static_cast<int>(size)) != 1) {
        throw AesError(encrypt ? "AES: encryption failed" : "AES: the data cannot be deciphered");
    }
    int finalWritten = 0;
    // Appends after what the update wrote. When decrypting, the last block is held back until this
    // call, which checks its padding.
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &finalWritten) != 1) {
        throw AesError(encrypt ? "AES: encryption failed"
                               : "AES: wrong key or damaged data (bad padding)");
    }
    // Encrypting 20 bytes writes 16 and then 16 more: the 36-byte buffer is cut to 32.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return output;
}

}  // namespace

std::vector<std::uint8_t> Encrypt(const std::string& plainText,
                                  const std::vector<std::uint8_t>& key,
                                  const std::vector<std::uint8_t>& iv) {
    return Run(true, reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size(), key,
               iv);
}

std::string Decrypt(const std::vector<std::uint8_t>& cipherText,
                    const std::vector<std::uint8_t>& key, const std::vector<std::uint8_t>& iv) {
    const std::vector<std::uint8_t> plain =
        Run(false, cipherText.data(), cipherText.size(), key, iv);
    return std::string(plain.begin(), plain.end());
}

}  // namespace engine::aes_cipher
