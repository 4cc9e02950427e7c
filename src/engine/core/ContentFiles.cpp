#include "engine/core/ContentFiles.h"

// Its input pointers then take const bytes.
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/core/Error.h"

namespace simmer {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::error_code failed;
  const auto size = fs::file_size(file, failed);
  if (failed) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool IsPacked(const fs::path& file) { return file.native().ends_with(ContentFiles::kPackedSuffix); }

// A gzip member ends with the length it unpacks to, modulo 2^32. It is only a first guess at the room needed,
// held to what deflate can reach (about a thousand to one), so that a damaged one cannot ask for much.
std::size_t RoomFor(std::string_view packed) {
  constexpr std::size_t kMostRatio = 1032, kLeast = 256;
  std::uint32_t length = 0;
  if (packed.size() >= 4) {
    for (int i = 1; i <= 4; ++i) length = length << 8 | static_cast<unsigned char>(packed[packed.size() - i]);
  }
  return std::clamp<std::size_t>(length, kLeast, std::max(kLeast, packed.size() * kMostRatio));
}

// Ends its stream however the unpacking ends.
struct Inflater {
  Inflater() {
    // A gzip wrapper, whose check and length inflate then verifies, is asked for by 16 more window bits.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
  ~Inflater() { inflateEnd(&stream); }

  z_stream stream{};
};

/// The bytes that gzip packed as `packed`; throws EngineError, naming `file`, when they are damaged.
std::string Unpack(std::string_view packed, const fs::path& file) {
  Inflater inflater;
  z_stream& stream = inflater.stream;
  stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string bytes(RoomFor(packed), '\0');
  std::size_t used = 0;
  int result = Z_OK;
  while (result == Z_OK) {
    if (used == bytes.size()) bytes.resize(bytes.size() * 2);
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + used);
    stream.avail_out = static_cast<uInt>(bytes.size() - used);
    result = inflate(&stream, Z_NO_FLUSH);
    used = bytes.size() - stream.avail_out;
  }
  if (result != Z_STREAM_END || stream.avail_in != 0) {
    const std::string_view why = result == Z_STREAM_END  ? "bytes after its end"
                                 : result == Z_BUF_ERROR ? "cut short"
                                 : stream.msg            ? stream.msg
                                                         : "cannot be unpacked";
    throw EngineError("damaged content file {}: {}", file.string(), why);
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace

fs::path ContentFiles::ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::optional<fs::path> ContentFiles::Locate(std::string_view path) const {
  std::error_code ignored;
  for (const fs::path& folder : folders_) {
    fs::path file = folder / path;
    if (fs::is_regular_file(file, ignored)) return file;
    file += kPackedSuffix;
    if (fs::is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> ContentFiles::TryRead(std::string_view path) const {
  const auto file = Locate(path);
  if (!file) return std::nullopt;
  auto bytes = ReadWhole(*file);
  if (bytes && IsPacked(*file)) return Unpack(*bytes, *file);
  return bytes;
}

std::string ContentFiles::Read(std::string_view path) const {
  auto bytes = TryRead(path);
  if (!bytes) throw EngineError("missing content file {}", path);
  return std::move(*bytes);
}

std::vector<std::string> ContentFiles::List(std::string_view folder) const {
  std::set<std::string> paths;
  std::error_code ignored;
  for (const fs::path& root : folders_) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      if (!entry.is_regular_file()) continue;
      std::string path = entry.path().lexically_relative(root).generic_string();
      if (IsPacked(entry.path())) path.resize(path.size() - kPackedSuffix.size());
      paths.insert(std::move(path));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace simmer
