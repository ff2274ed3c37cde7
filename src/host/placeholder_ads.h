#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "host/host_file.h"
#include "host/host_screen.h"

namespace patience {

/// The host's ads: labelled placeholders that never run out. A full-screen one pauses the game,
/// lasts three seconds unless it is closed, and always ends with its closing messages.
class PlaceholderAds : public Object {
 public:
  /// The numbers are the flags by which the game names the kinds.
  enum class Kind {
    House = 0,
    Banner = 1,
    BigBanner = 4,
    Interstitial = 8,
    Video = 16,
    Native = 32,
    Splash = 64,
  };
  using Post = std::function<void(NativeMessage)>;

  static constexpr double kCardSeconds = 3;

  PlaceholderAds(AdStock stock, HostScreen& screen, Post post);

  /// Announces the kinds that are in stock.
  void Launch();
  void EnablePlacement(const std::string& placement, bool enable);
  bool Has(Kind kind) const;
  bool HasPlacement(std::string_view placement) const;
  /// Of the kinds in a set of flags.
  int CacheCount(std::int64_t kinds) const;

  /// One that is asked for while another shows takes its turn after it.
  void ShowFullScreen(Kind kind, std::string token);
  bool IsPresenting() const { return !m_shows.empty(); }

  /// In pixels; 0 without banners.
  float BannerHeight() const;
  /// The same, for the game, which keeps that much of the screen's foot for the banner: from now
  /// on the place is never left empty.
  float KeepBannerPlace();
  void ShowBanner(bool show, bool top, const std::string& token);
  /// For the big banner and the native ad. (x, y) is the top left corner, in pixels from the
  /// screen's bottom left.
  void Place(Kind kind, float x, float y, float width, float height);
  /// Shows a strip where it was placed, also after it was hidden but not released.
  void ShowStrip(Kind kind, const std::string& token);
  void HideStrip(Kind kind, bool release);

  /// Brings the screen up to date. Calls change nothing on it, as they come in teardowns too.
  void Update();

 private:
  struct Show {
    Kind kind;
    std::string token;
    double startedAt = 0;
  };
  struct Strip {
    Rect area;
    bool loaded = false;
    bool visible = false;
    Ref<Node> node;
    Rect nodeArea;
  };

  void UpdateStrip(Strip& strip);
  void UpdateSlot();
  void UpdateFullScreen();
  void Begin(Show& show);
  void End(bool watched);
  void AnnounceLoaded(Kind kind);

  AdStock m_stock;
  HostScreen& m_screen;
  Post m_post;
  std::set<Kind> m_disabled;
  std::map<Kind, Strip> m_strips;
  bool m_bannerPlaceKept = false;
  Ref<Node> m_slot;
  Rect m_slotArea;
  std::deque<Show> m_shows;
  std::optional<HostScreen::AdCard> m_card;  // of the first show, once it has begun
};

}  // namespace patience
