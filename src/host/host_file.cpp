/*
 * Reads the JSON file that sets the host's remote values, answers, ads and addresses, and refuses
 * it at the first fault. Read loads and parses the text, ReadMember hands each top member to the
 * code that checks its form, and Require throws when a check fails. Read then puts the file's path
 * before the message. Answers are checked against the method table through DesktopHost::ResultOf,
 * so a value of the wrong type fails here and not during a call.
 */
#include "host/host_file.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/io/asset_store.h"
#include "host/desktop_host.h"

namespace patience {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr std::size_t kMaxBytes = 16 << 20;

void Require(bool holds, const std::string& member, std::string_view demand) {
  // dump quotes and escapes the name, so a line break in it cannot split the message.
  if (!holds) throw std::runtime_error(fmt::format("{} {}", Json(member).dump(), demand));
}

std::string TextOf(const Json& value, const std::string& member) {
  Require(value.is_string(), member, "must be a text");
  return value.get<std::string>();
}

auto MembersOf(const Json& value, const std::string& member) {
  Require(value.is_object(), member, "must be an object");
  return value.items();
}

NativeValue RemoteValue(const Json& value, const std::string& key) {
  if (value.is_boolean()) return value.get<bool>();
  // Whole numbers become doubles too, since RemoteBool and RemoteFloat look for a double and no
  // other number type.
  if (value.is_number()) return value.get<double>();
  Require(value.is_string(), key, "must be true, false, a number or a text");
  return value.get<std::string>();
}

NativeValue Answer(const Json& value, const std::string& method) {
  // std::visit passes in the method's sample result; its value is ignored and its type picks the
  // check.
  const auto convert = [&]<class Result>(const Result&) -> NativeValue {
    if constexpr (std::is_same_v<Result, std::monostate>) {
      Require(false, method, "is no native method with a result");
      return {};
    } else if constexpr (std::is_same_v<Result, std::string>) {
      return TextOf(value, method);
    } else if constexpr (std::is_same_v<Result, bool>) {
      Require(value.is_boolean(), method, "must be true or false");
      return value.get<bool>();
    } else {
      // A float result takes 3 as well as 3.5; a whole-number result refuses even 3.0, which the
      // parser holds as a float.
      Require(std::is_integral_v<Result> ? value.is_number_integer() : value.is_number(), method,
              std::is_integral_v<Result> ? "must be a whole number" : "must be a number");
      // For an int, 3000000000 is above 2147483647 and is refused before the get below would
      // narrow it.
      Require(std::abs(value.get<double>()) <= std::numeric_limits<Result>::max(), method,
              "is out of range");
      return value.get<Result>();
    }
  };
  return std::visit(convert, DesktopHost::ResultOf(method));
}

AdStock StockOf(const Json& value) {
  Require(value == "none" || value == "rewarded" || value == "all", "ads",
          R"(must be "none", "rewarded" or "all")");
  return value == "none" ? AdStock::None : value == "all" ? AdStock::All : AdStock::Rewarded;
}

std::string ServerOf(const Json& value) {
  std::string server = TextOf(value, "server");
  Require(server.empty() || server.starts_with("https://"), "server", "must begin with https://");
  if (server.ends_with('/')) server.pop_back();
  return server;
}

HostFile::Addresses AddressesOf(const Json& value) {
  HostFile::Addresses addresses;
  // The pointers lead into the local addresses, so one table serves both to check a name and to
  // fill its field.
  const std::map<std::string, std::string*> fields{{"rate", &addresses.rate},
                                                   {"privacy", &addresses.privacy},
                                                   {"sibling_app", &addresses.siblingApp}};
  for (const auto& [name, address] : MembersOf(value, "addresses")) {
    Require(fields.contains(name), name, "is no address that the host opens");
    *fields.at(name) = TextOf(address, name);
  }
  return addresses;
}

// A relative name is looked for beside the host file, then in the working folder.
fs::path CaFileOf(const Json& value, const fs::path& folder) {
  const fs::path name = TextOf(value, "ca_file");
  const fs::path file = fs::is_regular_file(folder / name) ? folder / name : name;
  Require(fs::is_regular_file(file), "ca_file", "names no file");
  // Made absolute now, so a later change of the working folder does not matter.
  return fs::absolute(file);
}

// The levels around a value, outermost first: the name of a member, or none for an array's item.
using Levels = std::vector<std::optional<std::string>>;

// "a" in "b": the member "a" of the member "b", or of an item of its array.
std::string NumberBeyondRange(const Levels& levels) {
  // {"remote": {"speed": 1e999}} leaves the levels remote and speed, and each inner name goes in
  // front: "speed" in "remote".
  std::string named;
  for (const auto& member : levels) {
    if (member)
      named = named.empty() ? Json(*member).dump() : Json(*member).dump() + " in " + named;
  }
  return (named.empty() ? "it" : named) + " holds a number out of range";
}

void ReadMember(HostFile& file, const std::string& name, const Json& value,
                const fs::path& folder) {
  if (name == "remote") {
    for (const auto& [key, item] : MembersOf(value, name))
      file.remote[key] = RemoteValue(item, key);
  } else if (name == "answers") {
    for (const auto& [key, item] : MembersOf(value, name)) file.answers[key] = Answer(item, key);
  } else if (name == "switches") {
    const bool isList = value.is_array() && std::ranges::all_of(value, &Json::is_string);
    Require(isList, name, "must be a list of texts");
    for (const Json& item : value) file.switches.insert(item.get<std::string>());
  } else if (name == "ads") {
    file.ads = StockOf(value);
  } else if (name == "server") {
    // The members are read in name order, so server comes after remote and replaces a
    // server_address given there.
    file.remote["server_address"] = ServerOf(value);
  } else if (name == "addresses") {
    file.addresses = AddressesOf(value);
  } else {
    // This is the last name known, so the check also refuses a member of any other name.
    Require(name == "ca_file", name, "is no member of a host file");
    file.caFile = CaFileOf(value, folder);
  }
}

}  // namespace

HostFile HostFile::Read(const fs::path& path) {
  try {
    // One byte more than allowed is asked for, so that a file over the limit shows by its size.
    const auto text = ReadWholeFile(path, kMaxBytes + 1);
    if (std::error_code ignored;
        !text && fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)) {
      throw std::runtime_error("it is not a regular file");
    }
    if (!text) throw std::runtime_error("it cannot be read");
    if (text->size() > kMaxBytes) throw std::runtime_error("it is larger than 16 MiB");
    // The parser would take a NUL for the end, and whatever follows it for nothing.
    if (text->find('\0') != std::string::npos) throw std::runtime_error("it holds a NUL byte");
    // The levels around the value being read, to name one that cannot be read.
    Levels levels;
    // The parser reports a top member's key at depth 1, so the key takes the first level and drops
    // deeper ones left by earlier members; an array adds a level without a name.
    const auto follow = [&levels](int depth, Json::parse_event_t event, const Json& parsed) {
      if (event == Json::parse_event_t::key) {
        levels.resize(depth);
        levels.back() = parsed.get<std::string>();
      } else if (event == Json::parse_event_t::array_start) {
        levels.resize(depth + 1);
        levels.back().reset();
      } else if (event == Json::parse_event_t::object_end ||
                 event == Json::parse_event_t::array_end) {
        levels.resize(std::min<std::size_t>(levels.size(), depth));
      }
      // Returning false would drop the value from the result.
      return true;
    };
    Json json;
    try {
      // A number such as 1e999 throws out_of_range, which does not say where it stood, so the
      // levels supply that; a parse_error passes on to the outer handler, which reports its byte.
      json = Json::parse(*text, follow);
    } catch (const Json::out_of_range&) {
      throw std::runtime_error(NumberBeyondRange(levels));
    }
    if (!json.is_object()) throw std::runtime_error("it must hold a JSON object");

    HostFile file;
    for (const auto& [name, value] : json.items())
      ReadMember(file, name, value, path.parent_path());
    return file;
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(
        fmt::format("host file {}: not valid JSON at byte {}", path.string(), error.byte));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("host file {}: {}", path.string(), error.what()));
  }
}

}  // namespace patience
