/*
 * Loads pictures from a test server through UIWebImage and checks what is shown, requested and
 * cached. SetURL starts a load, AwaitLoads runs frames until the client is idle, and each
 * eventLoad adds its success to `succeeded`. Files are found through the shared WebCache, by
 * address.
 */
#include "shell/net/ui_web_image.h"

#include "engine/draw/rasteriser.h"
#include "engine/io/http.h"
#include "shell/net/web_cache.h"
#include "support/engine_test.h"
#include "support/https_server.h"

namespace patience {
namespace {

using testing::ElementsAre;

TEST(WebCache, HashesUtf16UnitsInTwoLanes) {
  EXPECT_EQ(WebCache::Hash(""), 371857150);
  // The emoji takes two UTF-16 units and "é" one, unlike their UTF-8 bytes. The result is signed
  // and may be negative.
  EXPECT_EQ(WebCache::Hash("https://a.example/../é😀.png"), -213403275);
}

class WebImage : protected HttpsServer, protected TempFolder, public EngineTest {
 protected:
  // The folder's name has blanks, "#" and "?", which would cut the path short if it were read as
  // an address.
  WebImage() : EngineTest({.dataDir = Path() / "an odd #name?", .caFile = CaFile()}) {
    Answer("/small.JPG", {.body = Raster().Encode(Bitmap(2, 2), ImageFormat::Png)});
    Answer("/large.png", {.body = Raster().Encode(Bitmap(8, 8), ImageFormat::Png)});
    web.eventLoad.Add(&canvas, [this](UIWebImage&, const std::string&, const auto& error) {
      succeeded.push_back(!error);
    });
    Frame();
  }
  void AwaitLoads() {
    ASSERT_TRUE(WaitUntil([] { return !Http().IsBusy(); }, 300));
  }

  Image& image = canvas.Add<Image>();
  UIWebImage& web = canvas.Add<UIWebImage>();
  const WebCache& cache = WebCache::ShareInstance();
  std::vector<bool> succeeded;
};

TEST_F(WebImage, ShowsTheNewestAddressAndCachesBoth) {
  for (const char* path : {"/small.JPG", "/large.png", "/large.png"}) web.SetURL(Address() + path);
  AwaitLoads();
  EXPECT_EQ(image.sprite.Size().x, 8);
  // The server sent a PNG, but the file begins with the JPEG marker: the address's ending decides
  // the format, in capitals too.
  EXPECT_THAT(ReadWholeFile(cache.GetFilePath(Address() + "/small.JPG")).value(),
              testing::StartsWith("\xFF\xD8"));

  web.SetURL(Address() + "/small.JPG");
  AwaitLoads();
  EXPECT_EQ(image.sprite.Size().x, 2);
  // The repeated address shared one request, and the small picture now came from the cache.
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_THAT(succeeded, ElementsAre(true, true, true));
}

TEST_F(WebImage, ABrokenCacheFileGoesOnlyWhenThereIsAnErrorPicture) {
  const std::string address = Address() + "/large.png";
  cache.CacheBytes(address, "broken");
  web.SetURL(address);
  AwaitLoads();
  EXPECT_TRUE(cache.IsCached(address));
  web.errorTex = Sprite("icons/warning");
  // Loads the same broken file again. The server has a good picture, yet the cache is tried first,
  // so this fails too.
  web.LoadImage();
  AwaitLoads();
  EXPECT_FALSE(cache.IsCached(address));
  EXPECT_EQ(image.sprite, web.errorTex);
  EXPECT_THAT(succeeded, ElementsAre(false, false));
}

}  // namespace
}  // namespace patience
