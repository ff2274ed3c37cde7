#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/draw/draw_list.h"

union SDL_Event;
struct SDL_Texture;

namespace patience {

class Engine;

/// The game's window. It shows the screen as large as fits, between black bars.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 screenSize;
    bool waitForDisplay = true;  // off, to measure frames
  };

  /// The window's size in pixels, and the least that the player may make it.
  struct Shape {
    glm::ivec2 size;
    glm::ivec2 minimum;
  };
  /// The shape of a window for a screen of so many pixels, on a display whose usable area is so
  /// large (none when it is unknown): the screen's shape, made smaller to fit the area if need be,
  /// and a quarter of that.
  static Shape Fit(glm::ivec2 screenSize, std::optional<glm::ivec2> usable);

  /// Throws when there is no display.
  explicit Window(const Options& options);

  /// Shows the text in a box of its own and waits until the player closes it, when there is a
  /// display; needs no window. Answers whether it could, and logs why not.
  static bool ShowMessage(const std::string& title, const std::string& text);
  ~Window();

  void SetIcon(const Bitmap& icon);
  void KeepScreenAwake();
  /// Hands the player's input to the engine, and asks it to quit when the window is closed or the
  /// process is told to end.
  /// Answers whether anything happened.
  bool PumpEvents(Engine& engine);
  bool IsMinimised() const { return m_minimised; }
  /// Device pixels to the screen pixel.
  float Density() const;
  /// Sets the driver drawing what the next frame most likely begins with, the backdrop that the
  /// last frame was drawn over, while the game works out the rest of it. `Present` keeps it when
  /// the frame lies over the same backdrop.
  void BeginFrame();
  /// Shows a frame, unless it is the one already shown; answers whether it drew.
  bool Present(const DrawList& list);

 private:
  struct Sdl;

  void Handle(const SDL_Event& event, Engine& engine);
  Vec2 OutputSize() const;
  Vec2 Origin() const;
  Vec2 ToScreen(int windowX, int windowY) const;
  /// The canvas that keeps the last frame, in device pixels; null when there can be none.
  SDL_Texture* Canvas(glm::ivec2 size);
  /// Clears the window's margins, and copies the backdrop over the rest.
  void CopyBackdrop(glm::ivec2 size);
  /// How many quads at the back of the list the backdrop holds, once it is drawn if need be.
  size_t Backdrop(const DrawList& list, const DrawList& before, glm::ivec2 size);

  Vec2 m_screenSize;
  std::unique_ptr<Sdl> m_sdl;
  DrawList m_shown;
  DrawList m_backdrop;
  int m_restingOverBackdrop = 0;  // frames for which enough has lain still over the backdrop
  bool m_damaged = true;
  bool m_canvasHolds = false;     // the canvas holds the frame shown
  bool m_lastCheaper = false;     // the last frame would have cost less through the canvas
  bool m_overBackdrop = false;    // the last frame drawn lay over the backdrop
  bool m_backdropCopied = false;  // by `BeginFrame`, into the window's buffer, since it was drawn
  bool m_minimised = false;
};

}  // namespace patience
