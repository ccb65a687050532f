/*
 * Computes MD5 sums through OpenSSL's EVP interface, in pieces or in one call. Construction starts
 * a sum, each piece updates the same context, and finishing returns the digest as text and
 * restarts that context for the next sum.
 */
#include "engine/base/data/md5.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace tarvil::inline engine {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("MD5 is not available.");
}

}  // namespace

struct Md5::Context {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> digest{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Md5::Md5() : context(std::make_unique<Context>()) { Start(); }
// Defined here because `unique_ptr` can delete a `Context` only where that type is complete.
Md5::~Md5() = default;

std::string Md5::Of(std::string_view bytes) {
  Md5 sum;
  sum.Add(bytes);
  return sum.Finish();
}

void Md5::Add(std::string_view bytes) { Check(EVP_DigestUpdate(context->digest.get(), bytes.data(), bytes.size())); }

std::string Md5::Finish() {
  std::array<unsigned char, 16> sum;
  Check(EVP_DigestFinal_ex(context->digest.get(), sum.data(), nullptr));
  Start();
  return fmt::format("{:02x}", fmt::join(sum, ""));
}

// The null test comes first, so a failed `EVP_MD_CTX_new` throws here and never reaches
// `EVP_DigestInit_ex`.
void Md5::Start() { Check(context->digest && EVP_DigestInit_ex(context->digest.get(), EVP_md5(), nullptr)); }

}  // namespace tarvil::inline engine
