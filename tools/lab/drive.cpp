/*
 * Lets another program play the game through text: each line read is a JSON request, and each gets
 * one line of JSON back. Answer looks up the request's "do" in kRequests and calls the handler,
 * which works the Driver and adds its findings to the answer. Handlers report trouble by throwing,
 * which Answer turns into "ok": false, so the session goes on. One Driver serves the whole
 * session, so requests build on those before them.
 */
#include <iostream>
#include <nlohmann/json.hpp>

#include "data/storage/json_helper.h"
#include "lab/commands.h"
#include "lab/driver.h"
#include "lab/solitaire_play.h"
#include "lab/spider_play.h"
#include "shell/screens/ui_mgr.h"
#include "spider/spider_table.h"
#include "spider_solver/solver.h"

namespace patience::lab {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers are enough for a pointer: (12.6, 40.2) becomes [13, 40].
Json ToJson(Vec2 point) { return {std::lround(point.x), std::lround(point.y)}; }

// Serves both stored preferences and the arguments of native calls; a variant that holds nothing
// becomes null.
template <class... Types>
Json ToJson(const std::variant<Types...>& value) {
  return std::visit(
      []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return Json();
        } else if constexpr (std::is_same_v<T, float>) {
          return Json(ParseDouble(fmt::to_string(held)).value_or(held));  // 0.8, not 0.800000012
        } else {
          return Json(held);
        }
      },
      value);
}

// Reads the [x, y] form that ToJson writes. A missing member or a shorter array throws, and so
// ends up as the request's error.
Vec2 Point(const Json& request, const char* member) {
  return {request.at(member).at(0).get<float>(), request.at(member).at(1).get<float>()};
}

// The way a number is written picks its type: 5 is stored as an int and 5.0 as a float. Whoever
// sets a preference that the game reads as a float must therefore write the decimal point.
PrefValue PrefValueOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<float>();
  if (JsonHelper::IsInt(value)) return value.get<int>();
  throw std::runtime_error("not a 32-bit int, a float or a string: " + value.dump());
}

// Without "value" this just reads; null deletes the key, and anything else is stored. A value of
// the wrong type throws before Set, so the old one stays.
void Pref(Driver&, const Json& request, Json& answer) {
  const std::string key = request.at("key");
  if (const auto value = request.find("value"); value != request.end()) {
    if (value->is_null()) {
      Prefs().DeleteKey(key);
    } else {
      Prefs().Set(key, PrefValueOf(*value));
    }
    Prefs().Save();
  }
  // Read back after the change, so the answer tells what is stored now, or null for nothing.
  const auto stored = Prefs().Get(key);
  answer["value"] = stored ? ToJson(*stored) : Json();
}

void Clock(Driver& driver, const Json& request, Json&) {
  const auto time = DateTime::Parse(request.at("set").get<std::string>());
  if (!time) throw std::runtime_error("not a date and time: " + request.at("set").dump());
  driver.SetClock(*time);
}

void Tap(Driver& driver, const Json& request, Json&) {
  // A point is tapped blindly, whatever lies there, while a named button must be reachable or the
  // request fails.
  if (!request.contains("button")) return driver.Tap(Point(request, "at"));
  if (!driver.TapButton(request.at("button").get<std::string>(), request.value("screen", ""))) {
    throw std::runtime_error("no tap reaches the button " + request.at("button").dump());
  }
}

void Calls(Driver& driver, const Json&, Json& answer) {
  // This reference points into the answer, whose members ordered_json keeps in a vector. Adding
  // another member to the answer while it is in use could leave it dangling.
  Json& calls = answer["calls"] = Json::array();
  for (const NativeCall& call : driver.TakeCalls()) {
    Json args = Json::array();
    for (const NativeValue& arg : call.args) args.push_back(ToJson(arg));
    calls.push_back({{"method", call.method}, {"args", args}});
  }
}

// The place given for a button is the one TapButton would tap, so it can be sent back in a "tap"
// request. The three collections start out as empty arrays and an empty object, so a bare screen
// gives [] and {} instead of null.
void Look(Driver&, const Json&, Json& answer) {
  Json texts = Json::array(), buttons = Json::array(), piles = Json::object();
  for (const SeenText& seen : VisibleTexts()) {
    texts.push_back({{"screen", seen.screen}, {"text", seen.text}});
  }
  for (const SeenButton& seen : ReachableButtons()) {
    buttons.push_back({{"screen", seen.screen},
                       {"name", seen.name},
                       {"text", seen.text},
                       {"at", ToJson(seen.at)}});
  }
  for (const auto& [name, pile] : PilesInPlay()) {
    Json cards = Json::array();
    for (const SeenCard& card : pile.cards) {
      cards.push_back({{"card", card.card}, {"up", card.up}, {"at", ToJson(card.at)}});
    }
    piles[name] = {{"at", ToJson(pile.at)}, {"cards", cards}};
  }
  // Merges into the answer, which already holds "ok"; an assignment would drop that.
  answer.update(
      {{"screens", OpenScreens()}, {"texts", texts}, {"buttons", buttons}, {"piles", piles}});
}

// Plays the Spider deal on the table out through the pointer, until its win animation has begun;
// with "leave", stops that many steps short of the win. Solitaire, its tutorial too, is always
// played to its end.
void Win(Driver& driver, const Json& request, Json&) {
  if (UIMgr::Opened<Spider::SpiderTable>(eUIClassName::SpiderGamePanel)) {
    const int leave = request.value("leave", 0);
    if (leave <= 0) return WinSpider(driver);
    WaitForSpider(driver);
    // The solution fits the table as it stands in this snapshot, so its steps are played in order
    // with no other input between.
    const auto solution = Spider::Solve(OpenSpiderTable().Snapshot());
    if (!solution) throw std::runtime_error("the solver finds no win");
    // Of 120 steps with "leave" 3, 117 are played. A "leave" as long as the solution or longer
    // plays none; the signed size keeps the comparison right.
    for (int i = 0; i + leave < std::ssize(*solution); ++i) PlaySpiderStep(driver, (*solution)[i]);
    return WaitForSpider(driver);
  }
  if (!WinSolitaire(driver)) throw std::runtime_error("no table whose deal can be won");
}

using Request = void (*)(Driver& driver, const Json& request, Json& answer);
using In = const Json&;

// A new request needs just an entry here. The lambdas capture nothing, which lets them stand as
// plain function pointers beside the named handlers.
const std::map<std::string, Request> kRequests = {
    {"pref", Pref},
    {"clock", Clock},
    {"tap", Tap},
    {"calls", Calls},
    {"look", Look},
    {"launch", [](Driver& d, In, Json&) { d.Launch(); }},
    {"wait", [](Driver& d, In in, Json&) { d.Wait(in.at("seconds")); }},
    {"drag", [](Driver& d, In in, Json&) { d.Drag(Point(in, "from"), Point(in, "to")); }},
    {"press", [](Driver& d, In in, Json&) { d.Press(Point(in, "at")); }},
    {"move", [](Driver& d, In in, Json&) { d.Move(Point(in, "at")); }},
    {"release", [](Driver& d, In in, Json&) { d.Release(Point(in, "at")); }},
    {"wheel", [](Driver& d, In in, Json&) { d.Wheel(Point(in, "at"), in.at("notches")); }},
    {"back", [](Driver& d, In, Json&) { d.Back(); }},
    {"type", [](Driver& d, In in, Json&) { d.Type(in.at("text")); }},
    {"pause", [](Driver& d, In, Json&) { d.Pause(); }},
    {"resume", [](Driver& d, In, Json&) { d.Resume(); }},
    {"quit", [](Driver& d, In, Json&) { d.Quit(); }},
    {"message",
     [](Driver& d, In in, Json&) {
       d.SendMessage({in.at("name"), in.value("text", "")});
     }},
    {"sounds", [](Driver& d, In, Json& answer) { answer["sounds"] = d.TakeSounds(); }},
    {"win", Win},
    {"shot", [](Driver& d, In in, Json&) { d.Shot(in.at("file").get<std::string>()); }},
};

Json Answer(Driver& driver, const std::string& line) {
  Json answer{{"ok", true}};
  try {
    const Json request = Json::parse(line);
    const auto handler = kRequests.find(request.at("do"));
    if (handler == kRequests.end())
      throw std::runtime_error("unknown request " + request["do"].dump());
    handler->second(driver, request, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing half-filled by the handler is sent. What the handler
    // had already done to the game stays done.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // The game may have quit itself during the request. Driver::Quit then clears the way for a later
  // "launch", and the member tells the caller that one is needed.
  if (Application::IsQuitting()) {
    driver.Quit();
    answer["quit"] = true;
  }
  // Taken after the quit, and for failed requests too. A request can be "ok" and still list
  // exceptions here.
  answer["exceptions"] = driver.TakeExceptions();
  return answer;
}

}  // namespace

int Drive(const CommonOptions& common, std::istream& in, std::ostream& out) {
  Driver driver(HostOptions::Parse(common.gameArgs), common.seed);
  for (std::string line; std::getline(in, line);) {
    if (Trim(line).empty()) continue;
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 would make dump
    // throw, so bad bytes are replaced instead. The flush of endl lets a caller at the other end
    // of a pipe read the answer before it sends the next request.
    out << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return 0;
}

}  // namespace patience::lab
