/*
 * Starts the audio with settings under which no sound device can be opened, and checks that it
 * warns once and plays nothing.
 */
#include "engine/desktop/mixer_audio.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/io/asset_store.h"
#include "engine/io/strings.h"

namespace patience {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A machine without a sound device, whichever way SDL comes to find that out.
TEST(MixerAudio, WithoutADeviceItSaysSoInOneLineAndStaysSilent) {
  const struct {
    const char* driver;
    const char* device;
  } cases[] = {{"alsa", "no-such-device"}, {"no-such-driver", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    setenv("AUDIODEV", c.device, 1);
    // Capturing spans the whole life of the audio object, so a message from its destruction would
    // count as well.
    testing::internal::CaptureStderr();
    {
      MixerAudio audio;
      audio.Play(AssetStore::DefaultRoot() / "sounds/add_coin.wav", 1);
      EXPECT_FALSE(audio.IsPlaying());
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    // Splitting after the final line break leaves an empty last part, so two parts mean exactly
    // one line.
    EXPECT_THAT(Split(printed, '\n'),
                ElementsAre(StartsWith("[warning] Playing without sound: "), ""));
  }
}

}  // namespace
}  // namespace patience
