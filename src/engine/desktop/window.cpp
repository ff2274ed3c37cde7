#include "engine/desktop/window.h"

#include <csignal>
#include <string_view>

#include "engine/core/console.h"
#include "engine/desktop/quad_renderer.h"
#include "engine/desktop/sdl_surface.h"
#include "engine/draw/damage.h"
#include "engine/engine.h"

namespace patience {
namespace {

constexpr float kShareOfDisplay = 0.94f;  // leaves room for the title bar
constexpr int kSmallestWindowShare = 4;
// The margins of a window whose shape is not the screen's: the dark of the bars, not black.
constexpr SDL_Color kMargin{7, 38, 27, 255};
// Redrawing only what changed, into a canvas that keeps the rest, costs a copy of the canvas to the
// window: measured, about as much as one more layer over the whole screen.
constexpr float kCanvasCopyInLayers = 1;
// The backdrop is drawn again to take in what has come to rest over it (a win's glow, once it has
// faded in) when that fills this share of the window, and has stayed for these frames.
constexpr float kRestWorthRedrawing = 0.1f;
constexpr int kFramesAtRestToRedraw = 4;

volatile std::sig_atomic_t g_toldToEnd = 0;

void ClearMargins(SDL_Renderer* renderer) {
  SDL_SetRenderDrawColor(renderer, kMargin.r, kMargin.g, kMargin.b, kMargin.a);
  SDL_RenderClear(renderer);
}

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

bool IsOfSize(SDL_Texture* texture, glm::ivec2 size) {
  glm::ivec2 now;
  return texture && SDL_QueryTexture(texture, nullptr, nullptr, &now.x, &now.y) == 0 && now == size;
}

/// A texture to draw on, which the window copies pixel for pixel; none when there can be none.
Texture MakeTarget(SDL_Renderer* renderer, glm::ivec2 size) {
  Texture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.x, size.y));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  }
  return texture;
}

/// Shows a part of the back buffer in the window, leaving the rest as it was: a frame that changed
/// little then costs the window that part alone, not a copy of the whole canvas. SDL does not offer
/// it; GLX drivers that have the MESA extension do.
class PartialPresent {
 public:
  /// None but for SDL's OpenGL renderer on X11, with a driver that has the extension.
  static PartialPresent Find(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        std::string_view(SDL_GetCurrentVideoDriver()) != "x11") {
      return {};
    }
    PartialPresent found;
    found.m_display = Function<void*()>("glXGetCurrentDisplay");
    found.m_drawable = Function<unsigned long()>("glXGetCurrentDrawable");
    const auto extensions = Function<const char*(void*, int)>("glXQueryExtensionsString");
    found.m_copy = Function<void(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
    if (!found.m_display || !found.m_drawable || !extensions || !found.m_copy) return {};
    void* const display = found.m_display();
    const char* const names = display ? extensions(display, 0) : nullptr;
    return names && HasWord(names, "GLX_MESA_copy_sub_buffer") ? found : PartialPresent{};
  }

  explicit operator bool() const { return m_copy != nullptr; }

  /// `area` is in the window's pixels from its top left; `height` is the window's.
  void Show(SDL_Renderer* renderer, const SDL_Rect& area, int height) const {
    SDL_RenderFlush(renderer);
    m_copy(m_display(), m_drawable(), area.x, height - area.y - area.h, area.w, area.h);
  }

 private:
  template <class Signature>
  static Signature* Function(const char* name) {
    return reinterpret_cast<Signature*>(SDL_GL_GetProcAddress(name));
  }
  static bool HasWord(std::string_view words, std::string_view word) {
    for (size_t at = words.find(word); at != std::string_view::npos;
         at = words.find(word, at + 1)) {
      const size_t end = at + word.size();
      if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) {
        return true;
      }
    }
    return false;
  }

  void* (*m_display)() = nullptr;
  unsigned long (*m_drawable)() = nullptr;
  void (*m_copy)(void*, unsigned long, int, int, int, int) = nullptr;
};

template <class T>
T Checked(T result) {
  if (!result) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
  return result;
}

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Checked(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // SDL falls back on a window that nobody can see; only one who asks for that wants it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw std::runtime_error("cannot open a window: there is no display");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Window::Shape ShapeOnDisplay(glm::ivec2 screenSize) {
  std::optional<glm::ivec2> usable;
  if (SDL_Rect area; SDL_GetDisplayUsableBounds(0, &area) == 0) usable = {area.w, area.h};
  return Window::Fit(screenSize, usable);
}

SDL_Window* OpenWindow(const Window::Options& options) {
  const Window::Shape shape = ShapeOnDisplay(options.screenSize);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       shape.size.x, shape.size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) SDL_SetWindowMinimumSize(window, shape.minimum.x, shape.minimum.y);
  return window;
}

/// The driver's own flush, where SDL draws with OpenGL; none otherwise.
void (*FindFlush(SDL_Renderer* renderer))() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return nullptr;
  const std::string_view name = info.name;
  if (name != "opengl" && name != "opengles2") return nullptr;
  return reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
}

}  // namespace

struct Window::Sdl {
  explicit Sdl(const Options& options)
      : window(Checked(OpenWindow(options))),
        renderer(Checked(SDL_CreateRenderer(
            window.get(), -1, options.waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0))) {}

  /// Hands what is queued so far to the driver, which can draw it while the rest is queued: a
  /// driver that draws on the processor's threads would otherwise wait for the whole frame.
  void StartDrawing() const {
    SDL_RenderFlush(renderer.get());
    if (flush) flush();
  }

  Video video;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  QuadRenderer quads{renderer.get()};
  PartialPresent partial = PartialPresent::Find(renderer.get());
  void (*flush)() = FindFlush(renderer.get());
  Texture canvas;
  Texture backdrop;  // holds the quads of m_backdrop
};

Window::Shape Window::Fit(glm::ivec2 screenSize, std::optional<glm::ivec2> usable) {
  Vec2 size = screenSize;
  if (usable) {
    const Vec2 fit = Vec2(*usable) * kShareOfDisplay / size;
    size *= std::min({fit.x, fit.y, 1.f});
  }
  const glm::ivec2 pixels = glm::max(glm::ivec2(glm::round(size)), 1);
  return {pixels, glm::max(pixels / kSmallestWindowShare, 1)};
}

Window::Window(const Options& options)
    : m_screenSize(options.screenSize), m_sdl(std::make_unique<Sdl>(options)) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { g_toldToEnd = 1; });
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
  SDL_SetWindowIcon(m_sdl->window.get(), SurfaceOf(icon).get());
}

void Window::KeepScreenAwake() { SDL_DisableScreenSaver(); }

Vec2 Window::OutputSize() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(m_sdl->renderer.get(), &size.x, &size.y);
  return glm::max(size, 1);
}

float Window::Density() const {
  const Vec2 fit = OutputSize() / m_screenSize;
  return std::min(fit.x, fit.y);
}

Vec2 Window::Origin() const {
  return glm::floor((OutputSize() - m_screenSize * Density()) / 2.f + 0.01f);
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
  glm::ivec2 window;
  SDL_GetWindowSize(m_sdl->window.get(), &window.x, &window.y);
  const Vec2 point = (Vec2(windowX, windowY) * OutputSize() / Vec2(window) - Origin()) / Density();
  return {point.x, m_screenSize.y - point.y};
}

bool Window::PumpEvents(Engine& engine) {
  bool any = false;
  for (SDL_Event event; SDL_PollEvent(&event); any = true) Handle(event, engine);
  if (g_toldToEnd) Application::Quit();
  return any;
}

// SDL reports the first finger of a touch screen as the mouse, and no other.
void Window::Handle(const SDL_Event& event, Engine& engine) {
  using Type = InputEvent::Type;
  const SDL_Keycode key = event.key.keysym.sym;
  switch (event.type) {
    case SDL_QUIT: return Application::Quit();
    case SDL_MOUSEMOTION:
      return engine.PushInput({Type::Move, ToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return engine.PushInput({event.button.state == SDL_PRESSED ? Type::Press : Type::Release,
                               ToScreen(event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL:
      return engine.PushInput({.type = Type::Wheel, .wheel = event.wheel.preciseY});
    case SDL_TEXTINPUT: return engine.PushInput({.type = Type::Text, .text = event.text.text});
    case SDL_KEYDOWN:
      if (key == SDLK_BACKSPACE) engine.PushInput({Type::Erase});
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) engine.PushInput({Type::Submit});
      return;
    case SDL_KEYUP:
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine.PushInput({Type::Back});
      return;
    case SDL_WINDOWEVENT:
      m_damaged = true;
      const bool minimised = SDL_GetWindowFlags(m_sdl->window.get()) & SDL_WINDOW_MINIMIZED;
      if (std::exchange(m_minimised, minimised) != minimised) engine.SetInBackground(minimised);
  }
}

SDL_Texture* Window::Canvas(glm::ivec2 size) {
  auto& canvas = m_sdl->canvas;
  if (!IsOfSize(canvas.get(), size)) {
    m_canvasHolds = false;
    canvas = MakeTarget(m_sdl->renderer.get(), size);
  }
  return canvas.get();
}

size_t Window::Backdrop(const DrawList& list, const DrawList& before, glm::ivec2 size) {
  auto& texture = m_sdl->backdrop;
  const Rect all{0, 0, float(size.x), float(size.y)};
  if (IsOfSize(texture.get(), size) && !m_backdrop.empty() && m_backdrop.size() <= list.size() &&
      std::equal(m_backdrop.begin(), m_backdrop.end(), list.begin())) {
    const bool grown = StillBeyond(m_backdrop.size(), before, list, all) >
                       kRestWorthRedrawing * all.width * all.height;
    m_restingOverBackdrop = grown ? m_restingOverBackdrop + 1 : 0;
    if (m_restingOverBackdrop < kFramesAtRestToRedraw) return m_backdrop.size();
  }
  m_restingOverBackdrop = 0;
  m_backdropCopied = false;
  const size_t still = StillBack(before, list, all, kCanvasCopyInLayers);
  m_backdrop.assign(list.begin(), list.begin() + still);
  if (still > 0 && !IsOfSize(texture.get(), size))
    texture = MakeTarget(m_sdl->renderer.get(), size);
  if (!texture) m_backdrop.clear();
  if (m_backdrop.empty()) return 0;

  SDL_Renderer* renderer = m_sdl->renderer.get();
  SDL_SetRenderTarget(renderer, texture.get());
  ClearMargins(renderer);
  m_sdl->quads.Draw(m_backdrop, {0, 0}, {}, size.y);
  SDL_SetRenderTarget(renderer, nullptr);
  return still;
}

void Window::CopyBackdrop(glm::ivec2 size) {
  SDL_Renderer* renderer = m_sdl->renderer.get();
  const Vec2 origin = Origin();
  const SDL_Rect screen{int(origin.x), int(origin.y), size.x, size.y};
  ClearMargins(renderer);
  SDL_RenderCopyEx(renderer, m_sdl->backdrop.get(), nullptr, &screen, 0, nullptr,
                   SDL_FLIP_VERTICAL);
  m_sdl->StartDrawing();  // the copy, which covers the window, while the rest is put together
}

// The last frame's buffer is shown by now, so the copy only fills one that is to be drawn anyway.
void Window::BeginFrame() {
  const glm::ivec2 size = glm::round(m_screenSize * Density());
  if (!m_overBackdrop || m_backdropCopied || m_damaged || m_minimised ||
      !IsOfSize(m_sdl->backdrop.get(), size)) {
    return;
  }
  CopyBackdrop(size);
  m_backdropCopied = true;
}

bool Window::Present(const DrawList& list) {
  const bool whole = std::exchange(m_damaged, false);
  if (!whole && list == m_shown) return false;
  if (whole) m_backdrop.clear();
  SDL_Renderer* renderer = m_sdl->renderer.get();
  const glm::ivec2 size = glm::round(m_screenSize * Density());
  const Rect all{0, 0, float(size.x), float(size.y)};
  // The canvas pays when what it spares outweighs its copy. Once the change is too large for that,
  // the rest of it makes no difference.
  std::vector<Rect> bounds;
  bounds.reserve(list.size());
  for (const Quad& quad : list) bounds.push_back(BoundsOf(quad));
  // A canvas that holds the last frame is copied in part, where the window can show a part.
  const bool inPart = m_sdl->partial && m_canvasHolds;
  const float everything = CoverOf(bounds, all);
  const auto pays = [&](const Rect& changed) {
    const Rect copied = inPart ? changed.Intersection(all) : all;
    return changed.Intersection(all) != all &&
           CoverOf(bounds, changed) + kCanvasCopyInLayers * copied.width * copied.height <
               everything;
  };
  const Rect changed =
      whole ? Rect{} : Damage(m_shown, list, [&](const Rect& found) { return !pays(found); });
  if (!whole && changed.IsEmpty()) {  // the change lies outside every clip
    m_shown = list;
    return false;
  }
  // When the canvas has to be filled first, it is, only if the frame before paid too, so that
  // frames which come and go between the two ways do not fill it each time.
  const bool cheaper = !whole && pays(changed);
  SDL_Texture* canvas = cheaper && (m_canvasHolds || m_lastCheaper) ? Canvas(size) : nullptr;
  m_lastCheaper = cheaper;
  const DrawList before = std::exchange(m_shown, list);
  const Vec2 origin = Origin();
  const SDL_Rect screen{int(origin.x), int(origin.y), size.x, size.y};
  if (!canvas) {
    m_canvasHolds = false;
    // What stays at the back, such as the table under a win's cards, is copied instead of drawn.
    const size_t behind = Backdrop(list, before, size);
    const bool copied = std::exchange(m_backdropCopied, false) && behind > 0;
    m_overBackdrop = behind > 0;
    const auto front = std::span(list).subspan(behind);
    m_sdl->quads.Admit(front);  // before the copy, unless it was made ahead
    if (!copied && behind > 0) CopyBackdrop(size);
    if (!copied && behind == 0) ClearMargins(renderer);
    m_sdl->quads.Draw(front, origin);
    SDL_RenderPresent(renderer);
    return true;
  }

  m_restingOverBackdrop = 0;  // what lay still over the backdrop may change unseen meanwhile
  m_overBackdrop = m_backdropCopied = false;

  // The canvas is drawn upside down, to be rasterised just as the window's own buffer is: an edge
  // right on the middle of a row of pixels would otherwise take the row on its other side.
  SDL_SetRenderTarget(renderer, canvas);
  const SDL_Rect area{int(changed.x), size.y - int(changed.y + changed.height), int(changed.width),
                      int(changed.height)};
  const bool filled = !std::exchange(m_canvasHolds, true);
  if (filled) {
    SDL_RenderClear(renderer);
    m_sdl->quads.Draw(list, {0, 0}, {}, size.y);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &area);
    m_sdl->quads.Draw(list, {0, 0}, changed, size.y);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  if (!filled && m_sdl->partial) {
    const SDL_Rect shown{screen.x + area.x, screen.y + int(changed.y), area.w, area.h};
    SDL_RenderCopyEx(renderer, canvas, &area, &shown, 0, nullptr, SDL_FLIP_VERTICAL);
    m_sdl->partial.Show(renderer, shown, int(OutputSize().y));
    return true;
  }
  ClearMargins(renderer);
  SDL_RenderCopyEx(renderer, canvas, nullptr, &screen, 0, nullptr, SDL_FLIP_VERTICAL);
  SDL_RenderPresent(renderer);
  return true;
}

bool Window::ShowMessage(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0) {
    return true;
  }
  // The last of the ways tried speaks: on X that is zenity, after the box drawn with X core fonts.
  Console::Warning(
      fmt::format("Could not show a box that says \"{}\": {} (a box needs X core fonts or zenity)",
                  text, SDL_GetError()));
  return false;
}

}  // namespace patience
