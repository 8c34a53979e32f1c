// The medial rings and chain steps. Data only: the rules that read them are
// in MedialVariants.cpp. Rows of a chain are in click order.
#include "engine/MedialVariantTables.h"

namespace {

// FindMedialStep scans these rings before kSteps. It takes the first ring whose group matches the
// letter's and that holds its glyph, so a glyph held here is never looked up in kSteps. Each brace
// pair belongs to one stem group. A ring with two pairs, such as {713, 715} then {719, 720}, spans
// the two groups named in its stems string. Several after-kashida rings are where kSteps's
// tahZahTo targets land. For example, 799, reached from the h-before-alef cross on 802, falls
// within 798–801 of mh_alef_bb_aftksh.
constexpr MedialRing kRings[] = {
    {LetterGroupBe, "mbe_he", {{{723, 725}}}},
    {LetterGroupBe, "mbe_he_aftksh", {{{726, 728}}}},
    {LetterGroupBe, "mbe_ksh", {{{729, 732}}}},
    {LetterGroupBe, "mbe_sad", {{{745, 746}}}},
    {LetterGroupBe, "mbe_sad_aftksh", {{{747, 748}}}},
    {LetterGroupBe, "mbe_ksh_aftksh", {{{1961, 1964}}}},
    {LetterGroupHe, "mhe_ksh", {{{912, 919}}}},
    {LetterGroupHe, "mhe_ksh_bb", {{{920, 923}}}},
    {LetterGroupHe, "mhe_ksh_aftksh", {{{1973, 1976}}}},
    {LetterGroupSin, "msin_alef", {{{1254, 1255}}}},
    {LetterGroupSin, "msin_alef_aftksh", {{{1256, 1257}}}},
    {LetterGroupSin, "msin_he", {{{1258, 1259}}}},
    {LetterGroupSin, "msin_he_aftksh", {{{1260, 1261}}}},
    {LetterGroupSin, "msin_ksh", {{{1262, 1269}}}},
    {LetterGroupSin, "msin_mh", {{{1270, 1271}}}},
    {LetterGroupSin, "msin_mh_aftksh", {{{1272, 1273}}}},
    {LetterGroupSin, "msin_mim_circle", {{{1278, 1279}}}},
    {LetterGroupSin, "msin_mim_circle_aftksh", {{{1280, 1281}}}},
    {LetterGroupSin, "msin_noon", {{{1282, 1283}}}},
    {LetterGroupSin, "msin_sad", {{{1286, 1287}}}},
    {LetterGroupSin, "msin_sad_aftksh", {{{1288, 1289}}}},
    {LetterGroupSin, "msin_ya", {{{1290, 1291}}}},
    {LetterGroupSin, "msin_ya_aftksh", {{{1292, 1293}}}},
    {LetterGroupSin, "msin_mim_angle", {{{1910, 1911}}}},
    {LetterGroupSin, "msin_mim_angle_aftksh", {{{1912, 1913}}}},
    {LetterGroupSin, "msin_mbe", {{{1950, 1951}}}},
    {LetterGroupSin, "msin_mbe_aftksh", {{{1952, 1953}}}},
    {LetterGroupSin, "msin_ksh_aftksh", {{{1983, 1986}}}},
    {LetterGroupSad, "msad_alef", {{{1219, 1223}}}},
    {LetterGroupSad, "msad_he", {{{1224, 1225}}}},
    {LetterGroupSad, "msad_ksh", {{{1226, 1237}}}},
    {LetterGroupSad, "msad_mim_circle", {{{1241, 1242}}}},
    {LetterGroupSad, "msad_noon", {{{1243, 1246}}}},
    {LetterGroupSad, "msad_sad", {{{1247, 1250}}}},
    {LetterGroupSad, "msad_ya", {{{1251, 1252}}}},
    {LetterGroupSad, "msad_mim_angle", {{{1908, 1909}}}},
    {LetterGroupTa, "mta_alef", {{{1296, 1304}}}},
    {LetterGroupTa, "mta_he", {{{1305, 1308}}}},
    {LetterGroupTa, "mta_ksh", {{{1309, 1316}}}},
    {LetterGroupTa, "mta_mim_circle", {{{1318, 1325}}}},
    {LetterGroupTa, "mta_noon", {{{1326, 1337}}}},
    {LetterGroupTa, "mta_sad", {{{1338, 1349}}}},
    {LetterGroupTa, "mta_ya", {{{1350, 1361}}}},
    {LetterGroupTa, "mta_mim_angle", {{{1914, 1917}}}},
    {LetterGroupAin, "main_alef", {{{653, 658}}}},
    {LetterGroupAin, "main_alef_aftksh", {{{659, 664}}}},
    {LetterGroupAin, "main_ksh", {{{667, 678}}}},
    {LetterGroupAin, "main_mim_circle", {{{679, 682}}}},
    {LetterGroupAin, "main_mim_circle_aftksh", {{{683, 686}}}},
    {LetterGroupAin, "main_noon", {{{687, 690}}}},
    {LetterGroupAin, "main_noon_aftksh", {{{691, 694}}}},
    {LetterGroupAin, "main_sad", {{{695, 698}}}},
    {LetterGroupAin, "main_sad_aftksh", {{{699, 702}}}},
    {LetterGroupAin, "main_ya", {{{703, 706}}}},
    {LetterGroupAin, "main_ya_aftksh", {{{707, 710}}}},
    {LetterGroupAin, "main_mim_angle", {{{1853, 1856}}}},
    {LetterGroupAin, "main_mim_angle_aftksh", {{{1857, 1860}}}},
    {LetterGroupAin, "main_ksh_aftksh", {{{1957, 1960}}}},
    {LetterGroupFe, "mfe_alef", {{{755, 756}}}},
    {LetterGroupFe, "mfe_alef_aftksh", {{{757, 758}}}},
    {LetterGroupFe, "mfe_he", {{{759, 760}}}},
    {LetterGroupFe, "mfe_ksh", {{{762, 769}}}},
    {LetterGroupFe, "mfe_mim_circle", {{{770, 771}}}},
    {LetterGroupFe, "mfe_noon", {{{773, 774}}}},
    {LetterGroupFe, "mfe_sad", {{{776, 777}}}},
    {LetterGroupFe, "mfe_ya", {{{779, 780}}}},
    {LetterGroupFe, "mfe_ya_aftksh", {{{781, 782}}}},
    {LetterGroupFe, "mfe_mim_angle", {{{1865, 1866}}}},
    {LetterGroupFe, "mfe_mim_angle_aftksh", {{{1867, 1868}}}},
    {LetterGroupFe, "mfe_ksh_aftksh", {{{1965, 1968}}}},
    {LetterGroupKaf, "mkaf_be", {{{974, 979}}}},
    {LetterGroupKaf, "mkaf_be_aftksh", {{{980, 985}}}},
    {LetterGroupKaf, "mkaf_he", {{{986, 991}}}},
    {LetterGroupKaf, "mkaf_he_aftksh", {{{992, 997}}}},
    {LetterGroupKaf, "mkaf_ksh", {{{998, 999}}}},
    {LetterGroupKaf, "mkaf_mim_circle", {{{1000, 1005}}}},
    {LetterGroupKaf, "mkaf_mim_circle_aftksh", {{{1006, 1011}}}},
    {LetterGroupKaf, "mkaf_noon", {{{1012, 1017}}}},
    {LetterGroupKaf, "mkaf_noon_aftksh", {{{1018, 1023}}}},
    {LetterGroupKaf, "mkaf_sad", {{{1024, 1029}}}},
    {LetterGroupKaf, "mkaf_sad_aftksh", {{{1030, 1035}}}},
    {LetterGroupKaf, "mkaf_ya", {{{1036, 1041}}}},
    {LetterGroupKaf, "mkaf_ya_aftksh", {{{1042, 1047}}}},
    {LetterGroupKaf, "mkaf_mim_angle", {{{1887, 1892}}}},
    {LetterGroupKaf, "mkaf_mim_angle_aftksh", {{{1893, 1898}}}},
    {LetterGroupKaf, "mkaf_ksh_aftksh", {{{1977, 1978}}}},
    {LetterGroupLam, "mlam_ain", {{{1050, 1054}}}},
    {LetterGroupLam, "mlam_ain_aftksh", {{{1055, 1059}}}},
    {LetterGroupLam, "mlam_be", {{{1060, 1064}}}},
    {LetterGroupLam, "mlam_be_aftksh", {{{1065, 1069}}}},
    {LetterGroupLam, "mlam_he", {{{1070, 1074}}}},
    {LetterGroupLam, "mlam_he_aftksh", {{{1075, 1079}}}},
    {LetterGroupLam, "mlam_mim_circle", {{{1106, 1109}}}},
    {LetterGroupLam, "mlam_mim_circle_aftksh", {{{1110, 1113}}}},
    {LetterGroupLam, "mlam_noon", {{{1114, 1118}}}},
    {LetterGroupLam, "mlam_noon_aftksh", {{{1119, 1123}}}},
    {LetterGroupLam, "mlam_sad", {{{1124, 1128}}}},
    {LetterGroupLam, "mlam_sad_aftksh", {{{1129, 1133}}}},
    {LetterGroupLam, "mlam_ya", {{{1136, 1139}}}},
    {LetterGroupLam, "mlam_ya_aftksh", {{{1140, 1143}}}},
    {LetterGroupMim, "mmim_alef_aftksh", {{{1150, 1152}}}},
    {LetterGroupMim, "mmim_angle_ksh", {{{1157, 1160}}}},
    {LetterGroupMim, "mmim_circle_ksh", {{{1161, 1164}}}},
    {LetterGroupMim, "mmim_he_aftksh", {{{1168, 1171}}}},
    {LetterGroupMim, "mmim_ksh", {{{1175, 1178}}}},
    {LetterGroupMim, "mmim_mim_circle_aftksh", {{{1182, 1184}}}},
    {LetterGroupMim, "mmim_noon_aftksh", {{{1190, 1192}}}},
    {LetterGroupMim, "mmim_sad_aftksh", {{{1199, 1201}}}},
    {LetterGroupMim, "mmim_ya_aftksh", {{{1208, 1210}}}},
    {LetterGroupMim, "mmim_ya_long_aftksh", {{{1214, 1216}}}},
    {LetterGroupMim, "mmim_angle_aftksh", {{{1902, 1904}}}},
    {LetterGroupMim, "mmim_ksh_aftksh", {{{1979, 1982}}}},
    {LetterGroupH, "mh_alef_bb_aftksh", {{{798, 801}}}},
    {LetterGroupH, "mh_angle_ksh", {{{803, 810}}}},
    {LetterGroupH, "mh_bb_ksh", {{{811, 814}}}},
    {LetterGroupH, "mh_circle_ksh", {{{815, 818}}}},
    {LetterGroupH, "mh_mim_circle_bb_aftksh", {{{842, 843}, {845, 846}}}},
    {LetterGroupH, "mh_noon_bb_aftksh", {{{856, 859}}}},
    {LetterGroupH, "mh_sad_bb_aftksh", {{{869, 872}}}},
    {LetterGroupH, "mh_ya_bb_aftksh", {{{882, 885}}}},
    {LetterGroupH, "mh_mim_angle_bb_aftksh", {{{1877, 1880}}}},
    {LetterGroupH, "mh_ksh_aftksh", {{{1969, 1972}}}},
    // Merged rings: through two stem groups.
    {LetterGroupBe, "mbe_alef + mbe_be", {{{713, 715}, {719, 720}}}},
    {LetterGroupBe, "mbe_alef_aftksh + mbe_be_aftksh", {{{716, 718}, {721, 722}}}},
    {LetterGroupKaf, "mkaf_ain + mkaf_alef", {{{950, 955}, {962, 967}}}},
    {LetterGroupKaf, "mkaf_ain_aftksh + mkaf_alef_aftksh", {{{956, 961}, {968, 973}}}},
    // Where the h chain before he lands after a tah or zah; a ring like the
    // other after-kashida groups, so the letter is not stuck there.
    {LetterGroupH, "mh_he_bb_aftksh", {{{826, 829}}}},
};

// These are short names for the only three groups kSteps has rows for. Every Step, Cross,
// FreeCross and NextLetter row below uses one of them.
constexpr LetterGroup H = LetterGroupH;
constexpr LetterGroup He = LetterGroupHe;
constexpr LetterGroup Mim = LetterGroupMim;

// What the cross steps of each group write, by the connector they give.
constexpr CrossFlags kHSad{FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Keep};
// The fields run in this order: the previous letter's connector form, the previous letter's
// changeable flag, then the next letter's free flag. Through Apply, Set writes true, Clear writes
// false and Keep leaves the flag alone. ConnectPrevious writes the next letter's flag before
// looking up the connector. That effect therefore lands even when the previous letter has no
// connector glyph and its two flags stay untouched. Some sets repeat one another under different
// names (kHMh and kMimMimCircle, kHeAlef and kMimAlef, kHeHe and kMimMimAngle), and editing one
// leaves the others as they are.
constexpr CrossFlags kHMh{FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Clear};
constexpr CrossFlags kHAlef{FlagEffect::Set, FlagEffect::Set, FlagEffect::Keep};
// kHMimAngle, kHeHe and kMimMimAngle set the next letter's free flag, and a FreeCross row moves
// that letter only while the flag is set. kHMh, kHeAlef, kMimMimCircle and kMimAlef clear it.
// After one of them, a click on the next letter at a FreeCross `from` glyph changes nothing.
constexpr CrossFlags kHMimAngle{FlagEffect::Clear, FlagEffect::Clear, FlagEffect::Set};
// Every He FreeCross row is an alef cross with this set. The He rows that cross back to the he
// connector are plain Cross rows with kHeHe and need no free flag.
constexpr CrossFlags kHeAlef{FlagEffect::Set, FlagEffect::Set, FlagEffect::Clear};
constexpr CrossFlags kHeHe{FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Set};
// Every Mim cross row is a FreeCross, so a mim changes stroke only while its own free flag is set.
// The mim-before-sad rows spell out their own sets instead of these three.
constexpr CrossFlags kMimMimAngle{FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Set};
constexpr CrossFlags kMimMimCircle{FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Clear};
constexpr CrossFlags kMimAlef{FlagEffect::Set, FlagEffect::Set, FlagEffect::Clear};

// This is a plain chain step. Its kind stays Plain, so CycleMedialVariant changes only the clicked
// letter's glyph and never reads the connector and flags defaults.
constexpr MedialChainStep Step(LetterGroup group, int from, int to)
{
    return {group, from, to};
}

// This is a cross step: CycleMedialVariant gives the previous letter ConnectorGlyph for
// `connector` and applies `flags`. A tahZahTo of 0 keeps `to` even after a tah or zah. A nonzero
// tahZahTo replaces `to` only when the previous letter's code is tah or zah, and the connector and
// flags are the same either way.
constexpr MedialChainStep Cross(LetterGroup group, int from, int to, ConnectorFollower connector,
                                CrossFlags flags, int tahZahTo = 0)
{
    return {group, from, to, MedialStepKind::Cross, connector, flags, tahZahTo};
}

// This works like Cross, but FindMedialStep takes it only while the clicked letter's
// m_prevConnectorFree is true. Otherwise the search returns the glyph unchanged and looks at no
// later row, so a second row with the same group and `from` could never act as a fallback.
constexpr MedialChainStep FreeCross(LetterGroup group, int from, int to, ConnectorFollower connector,
                                    CrossFlags flags, int tahZahTo = 0)
{
    return {group, from, to, MedialStepKind::FreeOnlyCross, connector, flags, tahZahTo};
}

// This step moves the clicked letter to `to` and gives the next letter the plain form from
// NextLetterBaseGlyph. The next letter keeps its glyph when that lookup returns GlyphIdNone. The
// previous letter and every flag stay as they were.
constexpr MedialChainStep NextLetter(LetterGroup group, int from, int to)
{
    return {group, from, to, MedialStepKind::NextLetter};
}

// FindMedialStep reaches these rows only for a glyph that no ring of its group holds. It uses the
// first row whose group and `from` match, so each `from` appears once per group. Most runs close
// into a loop. For h before ain: 785 → 788, cross (sad) → 787 → 786, cross (mh) → 789, cross
// (alef) → 794 (798 after a tah or zah), → 796, cross (mim_angle) → 785. Rows listed under one run
// can belong to another's loop, as 794 and 796 are filed under h before alef.
constexpr MedialChainStep kSteps[] = {
    // h before alef
    Step(H, 790, 793),
    Cross(H, 793, 791, FollowerSad, kHSad),
    Step(H, 791, 792),
    Cross(H, 792, 802, FollowerMh, kHMh),
    Cross(H, 802, 795, FollowerAlef, kHAlef, 799),
    Step(H, 795, 797),
    Cross(H, 797, 790, FollowerMimAngle, kHMimAngle),
    Step(H, 794, 796),
    Cross(H, 796, 785, FollowerMimAngle, kHMimAngle),
    // h before ain
    Step(H, 785, 788),
    Cross(H, 788, 787, FollowerSad, kHSad),
    Step(H, 787, 786),
    Cross(H, 786, 789, FollowerMh, kHMh),
    Cross(H, 789, 794, FollowerAlef, kHAlef, 798),
    // h before he
    Step(H, 819, 820),
    Step(H, 820, 821),
    Cross(H, 821, 830, FollowerMh, kHMh),
    Cross(H, 830, 822, FollowerAlef, kHAlef, 826),
    Step(H, 822, 823),
    Step(H, 823, 824),
    Step(H, 824, 825),
    Cross(H, 825, 819, FollowerMimAngle, kHMimAngle),
    // h before mim_circle
    Step(H, 834, 837),
    Cross(H, 837, 847, FollowerMh, kHMh),
    Cross(H, 847, 838, FollowerAlef, kHAlef, 843),
    Step(H, 838, 839),
    Step(H, 839, 840),
    Step(H, 840, 841),
    Cross(H, 841, 834, FollowerMimAngle, kHMimAngle),
    // h before noon
    Step(H, 848, 851),
    Cross(H, 851, 849, FollowerSad, kHSad),
    Step(H, 849, 850),
    Cross(H, 850, 860, FollowerMh, kHMh),
    Cross(H, 860, 852, FollowerAlef, kHAlef, 857),
    Step(H, 852, 853),
    Step(H, 853, 854),
    Step(H, 854, 855),
    Cross(H, 855, 848, FollowerMimAngle, kHMimAngle),
    // h before sad
    Step(H, 861, 864),
    Cross(H, 864, 862, FollowerSad, kHSad),
    Step(H, 862, 863),
    Cross(H, 863, 873, FollowerMh, kHMh),
    Cross(H, 873, 865, FollowerAlef, kHAlef, 870),
    Step(H, 865, 866),
    Step(H, 866, 867),
    Step(H, 867, 868),
    Cross(H, 868, 861, FollowerMimAngle, {FlagEffect::Clear, FlagEffect::Clear, FlagEffect::Clear}), // binds the next letter instead of freeing it
    // h before ya
    Step(H, 874, 877),
    Cross(H, 877, 875, FollowerSad, kHSad),
    Step(H, 875, 876),
    Cross(H, 876, 886, FollowerMh, kHMh),
    Cross(H, 886, 878, FollowerAlef, kHAlef, 883),
    Step(H, 878, 879),
    Step(H, 879, 880),
    Step(H, 880, 881),
    Cross(H, 881, 874, FollowerMimAngle, kHMimAngle),
    // h before ya_long
    Cross(H, 887, 888, FollowerSad, kHSad),
    Cross(H, 888, 889, FollowerMh, kHMh),
    Cross(H, 889, 887, FollowerMimAngle, kHMimAngle),
    // h before mim_angle
    Step(H, 1869, 1870),
    Cross(H, 1870, 1872, FollowerSad, {FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Clear}), // also binds the next letter
    Step(H, 1872, 1871),
    Cross(H, 1871, 1873, FollowerAlef, kHAlef, 1878),
    Step(H, 1873, 1874),
    Step(H, 1874, 1875),
    Step(H, 1875, 1876),
    Cross(H, 1876, 1869, FollowerMimAngle, kHMimAngle),
    // he before alef
    Step(He, 890, 902),
    Step(He, 892, 902),
    Step(He, 902, 903),
    FreeCross(He, 903, 894, FollowerAlef, kHeAlef, 898),
    Step(He, 894, 895),
    Step(He, 895, 896),
    Cross(He, 896, 892, FollowerHe, kHeHe),
    Step(He, 897, 898),
    Step(He, 898, 899),
    Cross(He, 899, 892, FollowerHe, kHeHe),
    // he before he
    FreeCross(He, 908, 910, FollowerAlef, kHeAlef, 911),
    Cross(He, 910, 908, FollowerHe, kHeHe),
    Cross(He, 911, 908, FollowerHe, kHeHe),
    // he before mim_circle
    FreeCross(He, 924, 926, FollowerAlef, kHeAlef, 927),
    Cross(He, 926, 924, FollowerHe, kHeHe),
    Cross(He, 927, 924, FollowerHe, kHeHe),
    // he before noon
    FreeCross(He, 928, 930, FollowerAlef, kHeAlef, 932),
    Step(He, 930, 931),
    Cross(He, 931, 928, FollowerHe, kHeHe),
    Step(He, 932, 933),
    Cross(He, 933, 928, FollowerHe, kHeHe),
    // he before sad
    FreeCross(He, 934, 937, FollowerAlef, kHeAlef, 941),
    FreeCross(He, 906, 937, FollowerAlef, kHeAlef, 941),
    Step(He, 937, 938),
    Step(He, 938, 939),
    Cross(He, 939, 934, FollowerHe, kHeHe),
    Step(He, 936, 937),
    Step(He, 940, 941),
    Step(He, 941, 942),
    Step(He, 942, 943),
    Cross(He, 943, 934, FollowerHe, kHeHe),
    // he before ya
    FreeCross(He, 944, 946, FollowerAlef, kHeAlef, 947),
    Cross(He, 946, 944, FollowerHe, kHeHe),
    Cross(He, 947, 944, FollowerHe, kHeHe),
    // he before mim_angle
    FreeCross(He, 1881, 1883, FollowerAlef, kHeAlef, 1885),
    FreeCross(He, 1954, 1883, FollowerAlef, kHeAlef, 1885),
    Step(He, 1883, 1884),
    Cross(He, 1884, 1954, FollowerHe, kHeHe),
    Step(He, 1885, 1886),
    Cross(He, 1886, 1954, FollowerHe, kHeHe),
    // mim before alef
    Step(Mim, 1146, 1147),
    Step(Mim, 1147, 1148),
    Step(Mim, 1148, 1149),
    FreeCross(Mim, 1149, 1153, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1153, 1154, FollowerMimCircle, kMimMimCircle),
    Step(Mim, 1154, 1155),
    FreeCross(Mim, 1155, 1146, FollowerAlef, kMimAlef, 1151),
    // mim before he
    Step(Mim, 1165, 1166),
    Step(Mim, 1166, 1167),
    FreeCross(Mim, 1167, 1172, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1172, 1173, FollowerMimCircle, kMimMimCircle),
    Step(Mim, 1173, 1174),
    FreeCross(Mim, 1174, 1165, FollowerAlef, kMimAlef, 1169),
    // mim before mim_circle
    Step(Mim, 1180, 1181),
    FreeCross(Mim, 1181, 1185, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1185, 1186, FollowerMimCircle, kMimMimCircle),
    Step(Mim, 1186, 1187),
    FreeCross(Mim, 1187, 1180, FollowerAlef, kMimAlef, 1183),
    // mim before noon
    Step(Mim, 1188, 1189),
    FreeCross(Mim, 1189, 1193, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1193, 1194, FollowerMimCircle, kMimMimCircle),
    Step(Mim, 1194, 1195),
    FreeCross(Mim, 1195, 1188, FollowerAlef, kMimAlef, 1191),
    FreeCross(Mim, 1945, 1194, FollowerMimCircle, kMimMimCircle),
    // mim before sad
    Step(Mim, 1196, 1197),
    Step(Mim, 1197, 1198),
    FreeCross(Mim, 1198, 1202, FollowerMimAngle, {FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Keep}), // the next letter keeps its freedom
    FreeCross(Mim, 1202, 1203, FollowerMimCircle, {FlagEffect::Clear, FlagEffect::Keep, FlagEffect::Keep}), // the next letter keeps its freedom
    Step(Mim, 1203, 1204),
    FreeCross(Mim, 1204, 1196, FollowerAlef, {FlagEffect::Set, FlagEffect::Set, FlagEffect::Keep}, 1200), // the next letter keeps its freedom
    // mim before ya
    Step(Mim, 1205, 1206),
    Step(Mim, 1206, 1207),
    FreeCross(Mim, 1207, 1211, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1211, 1212, FollowerMimCircle, kMimMimCircle),
    FreeCross(Mim, 1212, 1205, FollowerAlef, kMimAlef, 1209),
    // mim before ya_long
    FreeCross(Mim, 1213, 1217, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1217, 1218, FollowerMimCircle, kMimMimCircle),
    FreeCross(Mim, 1218, 1213, FollowerAlef, kMimAlef, 1215),
    // mim before mim_angle
    Step(Mim, 1899, 1900),
    Step(Mim, 1900, 1901),
    FreeCross(Mim, 1901, 1905, FollowerMimAngle, kMimMimAngle),
    FreeCross(Mim, 1905, 1906, FollowerMimCircle, kMimMimCircle),
    Step(Mim, 1906, 1907),
    FreeCross(Mim, 1907, 1899, FollowerAlef, kMimAlef, 1903),
    // mim before mh
    FreeCross(Mim, 2003, 2004, FollowerMimCircle, kMimMimCircle),
    FreeCross(Mim, 2004, 2005, FollowerAlef, kMimAlef, 2002), // after tah/zah: the after-kashida mh form
    FreeCross(Mim, 2005, 2003, FollowerMimAngle, kMimMimAngle),
    // mim: whatever the flags, and the next letter takes its plain form
    NextLetter(Mim, 1156, 1153),
};

} // namespace

// Both functions return spans over the static constexpr arrays above. The spans stay valid for the
// whole run and keep table order, which FindMedialStep's first-match search depends on.
std::span<const MedialRing> MedialRings() { return kRings; }
// Each call makes a new view over the same array, and no row is copied.
std::span<const MedialChainStep> MedialChainSteps() { return kSteps; }
