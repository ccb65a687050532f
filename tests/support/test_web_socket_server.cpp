/*
 * Speaks the server's side of WebSocket, with one thread per connection. That thread answers the
 * handshake, adds the peer to `clients`, then reads frames until a close or the end of the
 * connection and removes the peer again. The test's calls reach the same peers through that set,
 * from other threads. The mutex guards the set, the records, the greeting and the responder, while
 * the silent flag and the ping count are atomic and read without it.
 */
#include "support/test_web_socket_server.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace tarvil {
namespace {

// The framing of RFC 6455, written apart from the client's library so that each checks the other.
enum class Opcode : uint8_t { Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };
// The first byte of a frame holds the final flag and the opcode. The low seven bits of the second
// hold the length, or one of two markers saying that a longer length follows.
constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kOpcodeBits = 0x0F;
constexpr uint8_t kLengthBits = 0x7F;
constexpr uint8_t kShortLengthFollows = 126;
constexpr uint8_t kLongLengthFollows = 127;
constexpr size_t kMaskSize = 4;

struct Frame {
  Opcode opcode;
  std::string payload;
};

// Keeps the lowest `size` bytes, highest first: 1000 in two bytes gives 03 E8.
std::string BigEndian(uint64_t number, int size) {
  std::string bytes;
  while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
  return bytes;
}

// Frames from a server carry no mask, so the top bit of the length byte stays clear. A payload of
// 125 bytes needs one length byte, 300 bytes give 126 and then 01 2C, and 65536 bytes give 127 and
// an eight-byte length.
std::string Encode(Opcode opcode, std::string_view payload) {
  std::string frame = BigEndian(kFinal | static_cast<uint8_t>(opcode), 1);
  if (payload.size() < kShortLengthFollows) {
    frame += BigEndian(payload.size(), 1);
  } else if (payload.size() <= UINT16_MAX) {
    frame += BigEndian(kShortLengthFollows, 1) + BigEndian(payload.size(), 2);
  } else {
    frame += BigEndian(kLongLengthFollows, 1) + BigEndian(payload.size(), 8);
  }
  return frame.append(payload);
}

// Expects a mask in each frame, as clients must send one. Gives nothing once the connection ends,
// even in the middle of a frame.
std::optional<Frame> ReadFrame(LoopbackPeer& peer) {
  const auto head = peer.Read(2);
  if (!head) return std::nullopt;
  uint64_t length = (*head)[1] & kLengthBits;
  if (length >= kShortLengthFollows) {
    // If these bytes never come, the length becomes 0 and the reads below fail, so a half-read
    // head yields no frame.
    const std::string bytes = peer.Read(length == kShortLengthFollows ? 2 : 8).value_or("");
    length = 0;
    // The cast matters where char is signed: a byte such as FE would otherwise be extended and set
    // all the higher bits.
    for (const char byte : bytes) length = length << 8 | static_cast<uint8_t>(byte);
  }
  const auto mask = peer.Read(kMaskSize);
  auto payload = peer.Read(length);
  if (!mask || !payload) return std::nullopt;
  for (size_t i = 0; i < length; ++i) (*payload)[i] ^= (*mask)[i % kMaskSize];
  return Frame{static_cast<Opcode>((*head)[0] & kOpcodeBits), std::move(*payload)};
}

// Proves that the key was understood: the key and a fixed text from RFC 6455 are hashed with SHA-1
// and sent back in base64.
std::string UpgradeAnswer(const ReceivedRequest& request) {
  const std::string key = request.Header("Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  unsigned char digest[SHA_DIGEST_LENGTH];
  // The 20 bytes of the digest become 28 characters and a closing zero, which fits in these 40 and
  // lets the result be formatted as a C string.
  unsigned char accept[2 * SHA_DIGEST_LENGTH];
  SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest);
  EVP_EncodeBlock(accept, digest, sizeof digest);
  return fmt::format(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: "
      "{}\r\n\r\n",
      reinterpret_cast<const char*>(accept));
}

}  // namespace

std::string TestWebSocketServer::Url(std::string_view target) const {
  return fmt::format("ws://localhost:{}{}", Port(), target);
}

void TestWebSocketServer::RespondWith(Responder responder) {
  const std::scoped_lock lock(mutex);
  this->responder = std::move(responder);
}

void TestWebSocketServer::GreetWith(const std::vector<std::string>& texts) {
  std::string framed;
  for (const std::string& text : texts) framed += Encode(Opcode::Text, text);
  const std::scoped_lock lock(mutex);
  greeting = std::move(framed);
}

void TestWebSocketServer::Send(std::string_view text) { Broadcast(Encode(Opcode::Text, text)); }
void TestWebSocketServer::SendBinary(std::string_view bytes) { Broadcast(Encode(Opcode::Binary, bytes)); }

void TestWebSocketServer::Close(uint16_t code, std::string_view reason) {
  // The payload is the code in two bytes and then the reason. The client still counts as open
  // until its thread leaves the loop in `Serve`.
  Broadcast(Encode(Opcode::Close, BigEndian(code, 2).append(reason)));
}

void TestWebSocketServer::Drop() {
  const std::scoped_lock lock(mutex);
  // Emptying the set here makes `OpenCount` 0 at once, before the connection threads notice; their
  // own erase then finds nothing.
  for (const auto& client : std::exchange(clients, {})) client->Drop();
}

std::vector<ReceivedRequest> TestWebSocketServer::Handshakes() const {
  const std::scoped_lock lock(mutex);
  return handshakes;
}

std::vector<std::string> TestWebSocketServer::Messages() const {
  const std::scoped_lock lock(mutex);
  return messages;
}

int TestWebSocketServer::OpenCount() const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(clients.size());
}

bool TestWebSocketServer::WaitForClients(int count) const {
  return Eventually([&] { return OpenCount() == count; });
}

std::vector<std::string> TestWebSocketServer::WaitForMessages(size_t count) const {
  // A timeout is not reported here, as the shorter list shows the caller what is missing.
  std::ignore = Eventually([&] { return Messages().size() >= count; });
  return Messages();
}

void TestWebSocketServer::Serve(const std::shared_ptr<LoopbackPeer>& peer) {
  // A refused handshake leaves the connection open and mute, so the client has to give up by
  // itself.
  if (!Accept(peer)) return peer->WaitForEnd();
  while (const auto frame = ReadFrame(*peer)) {
    if (frame->opcode == Opcode::Text) OnMessage(*peer, frame->payload);
    // Counting comes before the check for silence, because a silent server still records.
    if (frame->opcode == Opcode::Ping) ++pings;
    if (silent) continue;
    if (frame->opcode == Opcode::Ping) peer->Write(Encode(Opcode::Pong, frame->payload));
    if (frame->opcode == Opcode::Close) {
      peer->Write(Encode(Opcode::Close, frame->payload));
      break;
    }
  }
  const std::scoped_lock lock(mutex);
  clients.erase(peer);
}

bool TestWebSocketServer::Accept(const std::shared_ptr<LoopbackPeer>& peer) {
  const auto request = peer->ReadRequest();
  if (!request) return false;
  // The lock is held until the peer is in `clients`. It is inserted only after the write, so a
  // broadcast cannot get ahead of the handshake or the greeting.
  const std::scoped_lock lock(mutex);
  handshakes.push_back(*request);
  if (silent) return false;

  std::string answer = UpgradeAnswer(*request);
  answer += greeting;
  peer->Write(answer);
  clients.insert(peer);
  return true;
}

void TestWebSocketServer::OnMessage(LoopbackPeer& peer, const std::string& message) {
  std::unique_lock lock(mutex);
  messages.push_back(message);
  const Responder respond = silent ? nullptr : responder;
  // The responder runs unlocked, so it may call methods of this server that take the mutex, such
  // as `Send` or `Messages`.
  lock.unlock();
  if (!respond) return;
  for (const std::string& text : respond(message)) peer.Write(Encode(Opcode::Text, text));
}

void TestWebSocketServer::Broadcast(const std::string& frame) {
  std::unique_lock lock(mutex);
  // The copied pointers keep the peers alive while they are written to without the lock, so a slow
  // client does not block the other calls.
  const auto receivers = clients;
  lock.unlock();
  for (const auto& client : receivers) client->Write(frame);
}

}  // namespace tarvil
