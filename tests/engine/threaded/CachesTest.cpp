/*
 * Checks which textures, frames and animations the caches keep, and when asynchronous loads call
 * back. Weak pointers watch the textures without holding them, so a purge can be seen to free
 * them. Frames hold their texture and animations hold frames, which is why one cached animation
 * can keep a whole sheet alive. Loads work in the background, but their callbacks wait for a
 * step().
 */
#include "engine/graphics/Caches.h"
#include "engine/graphics/Pictures.h"
#include "engine/nodes/Sprite.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Caches : public support::EngineTest {
protected:
    void purge() {
        step();
        // The order follows who holds whom: animations let go of frames, and frames of textures,
        // before each is asked what is unused.
        animationCache().clear();
        frameCache().purgeUnused();
        textureCache().purgeUnused();
    }
};

TEST_F(Caches, PurgeSparesASheetInUseAndAPurgedOneLoadsAgain) {
    const std::string sheet = saveSheet();
    frameCache().addSheet(sheet);
    Sprite* sprite = show(Sprite::fromFrame("green"));
    const Weak<Texture> texture = sprite->spriteFrame().texture.get();
    purge();
    // One sprite shows green, and that spares the sheet's other frames too.
    EXPECT_EQ(frameCache().get("blue").texture.get(), texture.get());

    (void)animationCache().get("blink", [] { return Animation{{frameCache().get("red")}, 1s}; });
    sprite->remove();
    purge();
    // With the sprite gone, only the cached animation's red frame still held the texture, until
    // purge() cleared it.
    EXPECT_FALSE(texture);
    expectBadResource("red");
    EXPECT_FALSE(frameCache().get("red").texture);

    frameCache().addSheet(sheet);
    EXPECT_EQ(frameCache().get("blue").source, Rect(8, 0, 4, 4));
}

TEST_F(Caches, OverItsBudgetDropsTheLeastRecentlyUsedOfWhatIsNotShown) {
    constexpr int kSide = 1024;
    // Counted as unpacked pixels, whatever the size of the file.
    constexpr int kFitting = TextureCache::kBudgetBytes / (kSide * kSide * Image::kBytesPerPixel);
    const std::string bytes = plainImage(kSide, kSide, kRed).encodePng(Image::Channels::Rgb);
    std::vector<Weak<Texture>> loaded;
    const auto load = [&] {
        const std::string name = std::to_string(loaded.size()) + ".png";
        writeResource(name, bytes);
        loaded.emplace_back(textureCache().get(name));
        // A step after each load puts their last uses into different frames.
        step();
    };
    while (std::ssize(loaded) < kFitting) {
        load();
    }
    // Picture 0 is the oldest but on show, and picture 1 is used anew on the next line, which
    // leaves 2 as the oldest to drop.
    show(Sprite::fromTexture(loaded[0]));
    (void)textureCache().get("1.png");
    load();

    // Picture 3 shows that no more is dropped than one new picture needs.
    EXPECT_TRUE(loaded[0] && loaded[1] && loaded[3]);
    EXPECT_FALSE(loaded[2]);
}

TEST_F(Caches, AsyncLoadsCallBackLaterInOrderAndOnFailureToo) {
    useRealRenderer();
    const std::string cached = savePicture("cached.png", plainImage(1, 1, kRed));
    const std::string fresh = savePicture("fresh.png", plainImage(2, 1, kRed));
    // The first 40 bytes keep the start of a PNG but not a whole picture.
    const std::string cut = saveFile("cut.png", readFile(fresh)->substr(0, 40));
    (void)textureCache().get(cached);
    step();
    expectBadResource("absent.png");
    expectBadResource(cut);

    std::vector<float> widths;
    for (const std::string& file : {fresh, std::string("absent.png"), cached, cut, fresh}) {
        textureCache().loadAsync(file,
                                 [&](Texture* texture) { widths.push_back(texture ? texture->size().width : 0); });
    }
    // A purge between request and callback must not lose a load, nor call back early.
    textureCache().purgeUnused();
    EXPECT_TRUE(widths.empty());
    step();
    // The widths tell the order: fresh is 2 and cached 1, and 0 stands for the null texture of a
    // failure. The cached one waits its turn although it was ready from the start.
    EXPECT_EQ(widths, (std::vector<float>{2, 0, 1, 0, 2}));
}

TEST_F(Caches, ClearingGivesUpTheLoadsUnderWay) {
    const std::string file = savePicture("a.png", plainImage(1, 1, kRed));
    textureCache().loadAsync(file, [](Texture*) { ADD_FAILURE(); });
    // The load is finished but its callback not yet delivered, and clear() must still drop it.
    textureCache().waitForLoads();
    textureCache().clear();

    bool isLoaded = false;
    textureCache().loadAsync(file, [&](Texture* texture) { isLoaded = texture != nullptr; });
    step();
    EXPECT_TRUE(isLoaded);
}

} // namespace
} // namespace engine
