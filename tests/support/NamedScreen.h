#pragma once
// A device screen that a parameterised test runs on, with the name the test is shown under. The
// 4:3 tablet stretches the 512 x 375 design stage the other way from the phones (a little more
// down than across).
//
//   INSTANTIATE_TEST_SUITE_P(Devices, Suite, testing::Values(NamedScreen{"Phone", 1024, 600, 320}, TABLET_4BY3),
//                            screenName);
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testsupport {

struct NamedScreen {
    std::string name;
    int width, height, dpi;
};

inline const NamedScreen TABLET_4BY3{"Tablet4by3", 1024, 768, 132};

inline void PrintTo(const NamedScreen& screen, std::ostream* out) { *out << screen.name; }
inline std::string screenName(const testing::TestParamInfo<NamedScreen>& info) { return info.param.name; }

}  // namespace testsupport
