// The follower tables of the next-letter lookups. Data only; the rules that
// read them are in NextLetterGlyphs.cpp.
#include "engine/NextLetterGlyphs.h"

namespace {

// Final followers, by code: join made, join undone, the form kept on undo and
// when, the form kept after a lam, and the plain form NextLetterBaseGlyph gives.
constexpr FinalFollowerRow kFinalFollowers[] = {
    {{0x0622, 0x0623, 0x0625, 0x0627}, 275, 301, 275, KeepAfterTahZah | KeepAfterFirstHeAin, 288, 301},
    {{0x0624, 0x0648}, 608, 617, -1, KeepNever, -1, -1}, // undone: the first plain waw, so the join can go
    {{0x0628, 0x062A, 0x062B, 0x067E}, 314, 325, 314, KeepAfterTahZah, -1, -1},
    {{0x0629, 0x0647}, 389, 401, 389, KeepAfterTahZah | KeepAfterInnerMeem, -1, 401},
    {{0x062C, 0x062D, 0x062E, 0x0686}, 427, 418, -1, KeepNever, -1, -1},
    {{0x062F, 0x0630}, 336, 350, 336, KeepAfterTahZah | KeepAfterFirstHeAin, -1, 350},
    {{0x0631, 0x0632, 0x0698}, 518, 527, -1, KeepNever, -1, -1},
    {{0x0633, 0x0634}, 1802, 545, 1802, KeepAfterTahZah, -1, -1},
    {{0x0639, 0x063A}, 221, 248, 221, KeepAfterTahZah, -1, -1},
    {{0x0641}, 364, 374, 364, KeepAfterTahZah, -1, -1},
    {{0x0643, 0x06A9}, 441, 452, 441, KeepAfterTahZah | KeepAfterFirstHeAin, -1, 452},
    {{0x06AF}, 444, 455, -1, KeepNever, -1, 455}, // undone: the plain gaf, so the join can go
    {{0x0644}, 463, 469, 463, KeepAfterTahZah | KeepAfterFirstHeAin, -1, 469},
    {{0x0645}, 475, 497, -1, KeepNever, -1, -1},
    {{0x0646}, 506, 509, -1, KeepNever, -1, -1},
};

// Medial followers: families of plain variants followed by after-kashida ones.
constexpr FollowerFamily kFollowerFamilies[] = {
    {"main_alef", LetterGroupAin, 653, 658, 659, 664, false},
    {"main_he", LetterGroupAin, 665, 665, 666, 666, false},
    {"main_mim_circle", LetterGroupAin, 679, 682, 683, 686, false},
    {"main_noon", LetterGroupAin, 687, 690, 691, 694, false},
    {"main_sad", LetterGroupAin, 695, 698, 699, 702, false},
    {"main_ya", LetterGroupAin, 703, 706, 707, 710, false},
    {"main_ya_long", LetterGroupAin, 711, 711, 712, 712, false},
    {"mbe_alef", LetterGroupBe, 713, 715, 716, 718, false},
    {"mbe_be", LetterGroupBe, 719, 720, 721, 722, false},
    {"mbe_he", LetterGroupBe, 723, 725, 726, 728, false},
    {"mbe_mh", LetterGroupBe, 733, 733, 734, 734, false},
    {"mbe_mim_circle", LetterGroupBe, 739, 739, 740, 740, false},
    {"mbe_noon", LetterGroupBe, 741, 741, 742, 742, false},
    {"mbe_noon_bb", LetterGroupBe, 743, 743, 744, 744, false},
    {"mbe_sad", LetterGroupBe, 745, 746, 747, 748, false},
    {"mbe_ya_angle", LetterGroupBe, 749, 749, 750, 750, false},
    {"mbe_ya_long", LetterGroupBe, 751, 751, 752, 752, false},
    {"mbe_ya_thin", LetterGroupBe, 753, 753, 754, 754, false},
    {"mfe_alef", LetterGroupFe, 755, 756, 757, 758, false},
    {"mfe_he", LetterGroupFe, 759, 760, 761, 761, false},
    {"mfe_mim_circle", LetterGroupFe, 770, 771, 772, 772, false},
    {"mfe_noon", LetterGroupFe, 773, 774, 775, 775, false},
    {"mfe_sad", LetterGroupFe, 776, 777, 778, 778, false},
    {"mfe_ya", LetterGroupFe, 779, 780, 781, 782, false},
    {"mfe_ya_long", LetterGroupFe, 783, 783, 784, 784, false},
    {"mh_alef_bb", LetterGroupH, 794, 797, 798, 801, false},
    {"mh_he_bb", LetterGroupH, 822, 825, 826, 829, false},
    {"mh_mim_circle_bb", LetterGroupH, 838, 841, 842, 845, false},
    {"mh_noon_bb", LetterGroupH, 852, 855, 856, 859, false},
    {"mh_sad_bb", LetterGroupH, 865, 868, 869, 872, false},
    {"mh_ya_bb", LetterGroupH, 878, 881, 882, 885, false},
    {"mhe_alef_bb", LetterGroupHe, 894, 896, 897, 899, false},
    {"mhe_be_bb", LetterGroupHe, 900, 900, 901, 901, false},
    {"mhe_he_bb", LetterGroupHe, 910, 910, 911, 911, false},
    {"mhe_mim_circle_bb", LetterGroupHe, 926, 926, 927, 927, false},
    {"mhe_noon_bb", LetterGroupHe, 930, 931, 932, 933, false},
    {"mhe_sad_bb", LetterGroupHe, 936, 939, 940, 943, false},
    {"mhe_ya_bb", LetterGroupHe, 946, 946, 947, 947, false},
    {"mkaf_ain", LetterGroupKaf, 950, 955, 956, 961, false},
    {"mkaf_alef", LetterGroupKaf, 962, 967, 968, 973, false},
    {"mkaf_be", LetterGroupKaf, 974, 979, 980, 985, false},
    {"mkaf_he", LetterGroupKaf, 986, 991, 992, 997, false},
    {"mkaf_mim_circle", LetterGroupKaf, 1000, 1005, 1006, 1011, false},
    {"mkaf_noon", LetterGroupKaf, 1012, 1017, 1018, 1023, false},
    {"mkaf_sad", LetterGroupKaf, 1024, 1029, 1030, 1035, false},
    {"mkaf_ya", LetterGroupKaf, 1036, 1041, 1042, 1047, false},
    {"mkaf_ya_long", LetterGroupKaf, 1048, 1048, 1049, 1049, false},
    {"mlam_ain", LetterGroupLam, 1050, 1054, 1055, 1059, false},
    {"mlam_be", LetterGroupLam, 1060, 1064, 1065, 1069, false},
    {"mlam_he", LetterGroupLam, 1070, 1074, 1075, 1079, false},
    {"mlam_la", LetterGroupLam, 1080, 1092, 1093, 1105, true},
    {"mlam_mim_circle", LetterGroupLam, 1106, 1109, 1110, 1113, false},
    {"mlam_noon", LetterGroupLam, 1114, 1118, 1119, 1123, false},
    {"mlam_sad", LetterGroupLam, 1124, 1128, 1129, 1133, false},
    {"mlam_ya", LetterGroupLam, 1136, 1139, 1140, 1143, false},
    {"mlam_ya_long", LetterGroupLam, 1144, 1144, 1145, 1145, false},
    {"mmim_alef", LetterGroupMim, 1146, 1149, 1150, 1152, false},
    {"mmim_he", LetterGroupMim, 1165, 1167, 1168, 1171, false},
    {"mmim_mim_circle", LetterGroupMim, 1180, 1181, 1182, 1184, false},
    {"mmim_noon", LetterGroupMim, 1188, 1189, 1190, 1192, false},
    {"mmim_sad", LetterGroupMim, 1196, 1198, 1199, 1199, false},
    {"mmim_ya", LetterGroupMim, 1205, 1207, 1208, 1209, false},
    {"mmim_ya_long", LetterGroupMim, 1213, 1213, 1214, 1216, false},
    {"msin_alef", LetterGroupSin, 1254, 1255, 1256, 1257, false},
    {"msin_he", LetterGroupSin, 1258, 1259, 1260, 1261, false},
    {"msin_mh", LetterGroupSin, 1270, 1271, 1272, 1273, false},
    {"msin_mim_circle", LetterGroupSin, 1278, 1279, 1280, 1281, false},
    {"msin_noon", LetterGroupSin, 1282, 1283, 1284, 1285, false},
    {"msin_sad", LetterGroupSin, 1286, 1287, 1288, 1289, false},
    {"msin_ya", LetterGroupSin, 1290, 1291, 1292, 1293, false},
    {"msin_ya_long", LetterGroupSin, 1294, 1294, 1295, 1295, false},
    {"main_mim_angle", LetterGroupAin, 1853, 1856, 1857, 1860, false},
    {"mbe_mim_angle", LetterGroupBe, 1861, 1862, 1863, 1864, false},
    {"mfe_mim_angle", LetterGroupFe, 1865, 1866, 1867, 1868, false},
    {"mh_mim_angle_bb", LetterGroupH, 1873, 1876, 1877, 1880, false},
    {"mhe_mim_angle_bb", LetterGroupHe, 1883, 1884, 1885, 1886, false},
    {"mkaf_mim_angle", LetterGroupKaf, 1887, 1892, 1893, 1898, false},
    {"mmim_angle", LetterGroupMim, 1899, 1901, 1902, 1904, false},
    {"msin_mim_angle", LetterGroupSin, 1910, 1911, 1912, 1913, false},
    {"msin_mbe", LetterGroupSin, 1950, 1951, 1952, 1953, false},
};

// 844 lies inside the after-kashida run of mh_mim_circle_bb but has no glyph.
constexpr int kIdsWithoutGlyph[] = {844};

} // namespace

// Each code appears in one row only, and the keep conditions are OR-ed together. In every row
// whose condition is not KeepNever, the kept form equals the join-made form, and every KeepNever
// row has -1 there. Where a plain form is given, it equals the join-undone glyph (301, 401, 350,
// 452, 455, 469). A -1 in the plain or after-lam column means none, and only the alef row has an
// after-lam form (288). For example, 0x0628's row joins to 314, undoes to 325 and keeps 314 under
// KeepAfterTahZah.
std::span<const FinalFollowerRow> FinalFollowerRows() { return kFinalFollowers; }
// A family's four numbers are the first and last ids of its plain run, then of its after-kashida
// run, as the 844 note bears out for mh_mim_circle_bb (842–845). A single-id run repeats the id,
// as in main_he's 665, 665. The two runs need not be the same length: mmim_alef has 1146–1149
// against 1150–1152. Many families match the medial rings' pairs, such as main_alef 653–658 with
// main_alef_aftksh 659–664. The last field is true only for mlam_la.
std::span<const FollowerFamily> FollowerFamilies() { return kFollowerFamilies; }
// This returns the ids that lie inside family runs but have no glyph, and the list holds only 844.
// The mh_mim_circle_bb_aftksh medial ring steps around that id with two pairs, {842, 843} and
// {845, 846}. All three functions return spans over static constexpr arrays in this file. The
// spans are valid for the whole run and keep table order.
std::span<const int> FollowerIdsWithoutGlyph() { return kIdsWithoutGlyph; }
