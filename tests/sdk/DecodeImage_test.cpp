/*
 * Decodes a tiny PNG held in memory and checks the size and pixels that arrive in the texture,
 * then passes an empty text, a web page and a picture over the size cap and checks that each is
 * refused. The texture and the error text are out-parameters: the return value tells success from
 * failure, and the text gives the reason.
 */
#include <string>

#include "sdk/image/DecodeImage.h"
#include "tests/support/World.h"

namespace {

// A 2 x 1 picture: one red pixel, one half-transparent blue one.
const unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

class Decode : public eng::test::World {};

TEST_F(Decode, APngBecomesRgbaRowsFromTheTop) {
    eng::Texture2D t;
    std::string error;
    // The view needs an explicit length because the picture holds zero bytes, and reading it as a
    // C string would stop at the first of them.
    ASSERT_TRUE(sdk::DecodeImage(std::string_view(reinterpret_cast<const char*>(kPng), sizeof kPng), t, error)) << error;
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.height(), 1);
    EXPECT_EQ(t.GetPixel(0, 0).r, 255);
    EXPECT_EQ(t.GetPixel(0, 0).a, 255);
    EXPECT_EQ(t.GetPixel(1, 0).b, 255);
    EXPECT_EQ(t.GetPixel(1, 0).a, 128);
}

TEST_F(Decode, NoPictureAnEmptyAnswerAndAnOversizedOneAreRefused) {
    eng::Texture2D t;
    std::string error;
    EXPECT_FALSE(sdk::DecodeImage("", t, error));
    EXPECT_FALSE(sdk::DecodeImage("<html>not a picture</html>", t, error));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and leaves the rest of the message free.
    EXPECT_EQ(error.rfind("not a picture", 0), 0u);
    // The same picture under a cap of one pixel a side: refused from its header.
    EXPECT_FALSE(sdk::DecodeImage(std::string_view(reinterpret_cast<const char*>(kPng), sizeof kPng), t, error,
                                  sdk::ImageLimits{.maxSide = 1}));
    EXPECT_EQ(error, "picture too large: 2 x 1");
}

}  // namespace
