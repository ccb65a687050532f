#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tarvil::inline engine {

/// An MD5 sum over bytes that come in pieces. It tells damaged content from whole content; it keeps no secret.
class Md5 {
 public:
  Md5();
  ~Md5();

  static std::string Of(std::string_view bytes);

  void Add(std::string_view bytes);
  /// 32 lower-case hexadecimal digits. Starts a new sum.
  std::string Finish();

 private:
  struct Context;

  void Start();

  std::unique_ptr<Context> context;
};

}  // namespace tarvil::inline engine
