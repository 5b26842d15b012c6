#include "engine/texture/Texture2D.h"

#include "engine/storage/DataPaths.h"
#include "engine/video/RenderTexture.h"
#include "tests/support/EncodedPng.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class Texture2DTest : public testing_support::EngineTest {
protected:
    Texture2DTest() : assets_(testing_support::MakeTemporaryDirectory("quimbly-textures")) {
        DataPaths::Configure(DataDirectory(), assets_);
    }
    ~Texture2DTest() override { std::filesystem::remove_all(assets_); }

    std::filesystem::path assets_;
};

TEST_F(Texture2DTest, AnEncodedImageGivesTheTextureItsSizeAndPixels) {
    auto texture = Texture2D::Create(2, 2);
    ASSERT_TRUE(texture->LoadImage(testing_support::EncodedPng(5, 3, {10, 20, 30, 255})));
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    EXPECT_EQ(texture->Pixels().size(), 5u * 3u * 4u);
    EXPECT_EQ(texture->Pixel(4, 2), (std::array<std::uint8_t, 4>{10, 20, 30, 255}));
}

TEST_F(Texture2DTest, BytesThatAreNoImageLeaveTheTextureAsItWas) {
    for (const std::string& bytes : {std::string(), std::string("<html>not found</html>"),
                                    testing_support::EncodedPng(4, 4, {1, 2, 3, 4}).substr(0, 40)}) {
        SCOPED_TRACE(bytes.size());
        auto texture = Texture2D::Create(2, 2);
        EXPECT_FALSE(texture->LoadImage(bytes));
        EXPECT_EQ(texture->Width(), 2);
        EXPECT_EQ(texture->Height(), 2);
        EXPECT_EQ(texture->Pixel(1, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    }
}

TEST_F(Texture2DTest, DestroyFreesThePixels) {
    auto texture = Texture2D::Create(8, 8);
    texture->Destroy();
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_TRUE(texture->Pixels().empty());
    EXPECT_EQ(texture->Width(), 0);
}

TEST_F(Texture2DTest, AShippedImageIsDecodedOnceAndShared) {
    const auto folder = assets_ / "Promo";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Cover.png", std::ios::binary)
        << testing_support::EncodedPng(3, 2, {255, 0, 0, 255});
    std::ofstream(folder / "Broken.png", std::ios::binary) << "not an image";

    const auto first = Texture2D::LoadResource("Promo/Cover");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 3);
    EXPECT_EQ(Texture2D::LoadResource("Promo/Cover"), first);
    EXPECT_FALSE(Texture2D::LoadResource("Promo/Missing"));
    EXPECT_FALSE(Texture2D::LoadResource("Promo/Broken"));
    EXPECT_FALSE(Texture2D::LoadResource("../Promo/Cover")) << "only paths inside the assets";
}

TEST(RenderTextureAsTexture, ReportsItsSizeThroughTheTextureBase) {
    const std::shared_ptr<Texture> texture =
        RenderTexture::Create({.name = "t", .width = 320, .height = 180});
    EXPECT_EQ(texture->Width(), 320);
    EXPECT_EQ(texture->Height(), 180);
}

} // namespace
} // namespace engine
