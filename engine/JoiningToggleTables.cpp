// The joining toggle's glyph tables. Data only; ToggleJoiningWithNext
// (JoiningToggle.cpp) holds the rules that read them.
#include "engine/JoiningToggleTables.h"

namespace {

// A letter without a kashida join: its glyph range and its kashida form.
constexpr JoinMadeRow kJoinMade[] = {
    {653, 658, 667}, // main_alef_01 to main_alef_06 -> main_ksh_01
    {659, 664, 1957}, // main_alef_aftksh_01 to main_alef_aftksh_06 -> main_ksh_aftksh_01
    {713, 715, 729}, // mbe_alef_01 to mbe_alef_03 -> mbe_ksh_01
    {716, 718, 1961}, // mbe_alef_aftksh_01 to mbe_alef_aftksh_03 -> mbe_ksh_aftksh_01
    {719, 720, 729}, // mbe_be_01, mbe_be_02_shakhes -> mbe_ksh_01
    {721, 722, 1961}, // mbe_be_aftksh_01, mbe_be_aftksh_02 -> mbe_ksh_aftksh_01
    {755, 756, 762}, // mfe_alef_01, mfe_alef_02 -> mfe_ksh_01
    {757, 758, 1965}, // mfe_alef_aftksh_01, mfe_alef_aftksh_02 -> mfe_ksh_aftksh_01
    {790, 793, 803}, // mh_alef_angle_01 to mh_alef_angle_04 -> mh_angle_ksh_01
    {794, 797, 811}, // mh_alef_bb_01 to mh_alef_bb_04 -> mh_bb_ksh_01
    {798, 801, 1969}, // mh_alef_bb_aftksh_01 to mh_alef_bb_aftksh_04 -> mh_ksh_aftksh_01
    {802, 802, 815}, // mh_alef_circle_01 -> mh_circle_ksh_01
    {890, 890, 912}, // mhe_ain_01 -> mhe_ksh_01
    {892, 892, 912}, // mhe_alef_01 -> mhe_ksh_01
    {894, 896, 920}, // mhe_alef_bb_01 to mhe_alef_bb_03 -> mhe_ksh_bb_01
    {902, 902, 912}, // mhe_be_circle_01 -> mhe_ksh_01
    {950, 955, 998}, // mkaf_ain_01 to mkaf_ain_06 -> mkaf_ksh_01
    {956, 961, 1977}, // mkaf_ain_aftksh_01 to mkaf_ain_aftksh_06 -> mkaf_ksh_aftksh_01
    {962, 967, 998}, // mkaf_alef_01 to mkaf_alef_06 -> mkaf_ksh_01
    {968, 973, 1977}, // mkaf_alef_aftksh_01 to mkaf_alef_aftksh_06 -> mkaf_ksh_aftksh_01
    {974, 979, 998}, // mkaf_be_01 to mkaf_be_06 -> mkaf_ksh_01
    {980, 985, 1977}, // mkaf_be_aftksh_01 to mkaf_be_aftksh_06 -> mkaf_ksh_aftksh_01
    {1146, 1149, 1175}, // mmim_alef_01 to mmim_alef_04 -> mmim_ksh_01
    {1153, 1153, 1157}, // mmim_alef_angle_01 -> mmim_angle_ksh_01
    {1154, 1155, 1161}, // mmim_alef_circle_01, mmim_alef_circle_02 -> mmim_circle_ksh_01
    {1219, 1223, 1226}, // msad_alef_01 to msad_alef_05 -> msad_ksh_01
    {1254, 1255, 1262}, // msin_alef_01, msin_alef_02 -> msin_ksh_01
    {1256, 1257, 1983}, // msin_alef_aftksh_01, msin_alef_aftksh_02 -> msin_ksh_aftksh_01
    {1296, 1304, 1309}, // mta_alef_01 to mta_alef_09 -> mta_ksh_01
    {1363, 1371, 1375}, // sain_alef_01 to sain_be_05 -> sain_ksh_01
    {1400, 1405, 1409}, // sbe_alef_01 to sbe_alef_06 -> sbe_ksh_01
    {1423, 1424, 1409}, // sbe_sin_01, sbe_sin_02 -> sbe_ksh_01
    {1430, 1433, 1436}, // sfe_ain_01 to sfe_alef_02 -> sfe_ksh_01
    {1449, 1453, 1459}, // sh_alef_01 to sh_alef_05 -> sh_ksh_01
    {1488, 1496, 1498}, // she_alef_01 to she_be_04 -> she_ksh_01
    {1522, 1532, 1537}, // skaf_alef_01 to skaf_be_06 -> skaf_ksh_01
    {1610, 1613, 1616}, // ssad_alef_01 to ssad_alef_04 -> ssad_ksh_01
    {1635, 1635, 1637}, // ssin_alef_01 -> ssin_ksh_01
    {1652, 1654, 1659}, // sta_alef_01 to sta_alef_03 -> sta_ksh_01
    {1826, 1829, 1818}, // smim_alef_01 to smim_alef_04 -> smim_ksh_01
    {1949, 1949, 1637}, // ssin_mbe -> ssin_ksh_01
    {1950, 1951, 1262}, // msin_mbe_01, msin_mbe_02 -> msin_ksh_01
    {1952, 1953, 1983}, // msin_mbe_aftksh_01, msin_mbe_aftksh_02 -> msin_ksh_aftksh_01
};

// A letter with a kashida join: its glyph range and its plain form before an
// upright follower and before a tooth.
constexpr JoinUndoneRow kJoinUndone[] = {
    {667, 678, 653, 653}, // main_ksh_01 to main_ksh_12
    {729, 732, 713, 719}, // mbe_ksh_01 to mbe_ksh_04
    {762, 769, 755, 755}, // mfe_ksh_01 to mfe_ksh_08
    {803, 810, 790, 790}, // mh_angle_ksh_01 to mh_angle_ksh_08
    {811, 814, 794, 794}, // mh_bb_ksh_01 to mh_bb_ksh_04
    {815, 818, 802, 802}, // mh_circle_ksh_01 to mh_circle_ksh_04
    {912, 919, 892, 892}, // mhe_ksh_01 to mhe_ksh_08
    {920, 923, 894, 894}, // mhe_ksh_bb_01 to mhe_ksh_bb_04
    {998, 999, 962, 974}, // mkaf_ksh_01, mkaf_ksh_02
    {1157, 1160, 1153, 1153}, // mmim_angle_ksh_01 to mmim_angle_ksh_04
    {1161, 1164, 1154, 1154}, // mmim_circle_ksh_01 to mmim_circle_ksh_04
    {1175, 1178, 1146, 1146}, // mmim_ksh_01 to mmim_ksh_04
    {1226, 1237, 1219, 1219}, // msad_ksh_01 to msad_ksh_12
    {1262, 1269, 1254, 1254}, // msin_ksh_01 to msin_ksh_08
    {1309, 1316, 1296, 1296}, // mta_ksh_01 to mta_ksh_08
    {1375, 1386, 1363, 1367}, // sain_ksh_01 to sain_ksh_12
    {1409, 1412, 1400, 1400}, // sbe_ksh_01 to sbe_ksh_04
    {1436, 1439, 1432, 1432}, // sfe_ksh_01 to sfe_ksh_04
    {1459, 1466, 1449, 1449}, // sh_ksh_01 to sh_ksh_08
    {1498, 1505, 1488, 1493}, // she_ksh_01 to she_ksh_08
    {1537, 1538, 1522, 1527}, // skaf_ksh_01, skaf_ksh_02
    {1616, 1623, 1610, 1610}, // ssad_ksh_01 to ssad_ksh_08
    {1637, 1644, 1635, 1635}, // ssin_ksh_01 to ssin_ksh_08
    {1659, 1666, 1652, 1652}, // sta_ksh_01 to sta_ksh_08
    {1818, 1825, 1826, 1826}, // smim_ksh_01 to smim_ksh_08
    {1957, 1960, 659, 659}, // main_ksh_aftksh_01 to main_ksh_aftksh_04
    {1961, 1964, 716, 721}, // mbe_ksh_aftksh_01 to mbe_ksh_aftksh_04
    {1965, 1968, 757, 757}, // mfe_ksh_aftksh_01 to mfe_ksh_aftksh_04
    {1969, 1972, 798, 798}, // mh_ksh_aftksh_01 to mh_ksh_aftksh_04
    {1973, 1976, 897, 901}, // mhe_ksh_aftksh_01 to mhe_ksh_aftksh_04
    {1977, 1978, 968, 980}, // mkaf_ksh_aftksh_01, mkaf_ksh_aftksh_02
    {1983, 1986, 1256, 1256}, // msin_ksh_aftksh_01 to msin_ksh_aftksh_04
};

// Follower codes that count as upright strokes; every other code is a tooth.
constexpr int kUprightFollowerCodes[] = {0x0622, 0x0623, 0x0625, 0x0627, 0x062F, 0x0630, 0x0643, 0x06A9, 0x06AF, 0x0644};

} // namespace

std::span<const JoinMadeRow> JoinMadeRows() { return kJoinMade; }
std::span<const JoinUndoneRow> JoinUndoneRows() { return kJoinUndone; }
std::span<const int> UprightFollowerCodes() { return kUprightFollowerCodes; }
