/*
 * Checks that compressed data comes back byte for byte in both its raw and its text form, and that
 * a damaged stream gives no value.
 */
#include <gtest/gtest.h>

#include "data/compressor.h"

namespace {

TEST(Compressor, IsAnExactInverseAndRefusesDamagedOrOversizedStreams) {
    // The last sample states its length, 9, because it starts with a zero byte.
    for (const std::string& text : {std::string(), std::string("[{\"0\":1001,\"1\":\"cup\"}]"),
                                    std::string("小猫和医生"), std::string("\0\xff binary", 9)}) {
        EXPECT_EQ(Compressor::Uncompress(Compressor::Compress(text)), text);
        EXPECT_EQ(Compressor::UncompressToBytes(Compressor::CompressToString(text)), text);
    }
    EXPECT_EQ(Compressor::Uncompress(""), "");
    std::string stream = Compressor::Compress(std::string(100000, 'a'));
    EXPECT_FALSE(Compressor::Uncompress(stream.substr(0, stream.size() / 2)));
    EXPECT_FALSE(Compressor::Uncompress(stream + "x"));
    EXPECT_FALSE(Compressor::Uncompress("not a stream"));
    EXPECT_FALSE(Compressor::UncompressToBytes("@@@@"));
    // One byte over the limit, though its compressed form is small.
    EXPECT_FALSE(Compressor::Uncompress(Compressor::Compress(std::string(Compressor::MAX_UNCOMPRESSED_BYTES + 1, 0))));
}

}  // namespace
