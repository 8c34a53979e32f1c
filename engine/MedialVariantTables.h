#pragma once
// The steps a right click makes on a medial letter, by its letter group and
// its glyph. Data only; CycleMedialVariant (MedialVariants.cpp) applies them.
//
// Most groups step through plain rings: only the clicked letter changes. The
// h, he and mim groups run chains through several stroke shapes; a step that
// changes the stroke gives the previous letter the connector for the new
// shape (a cross step) and sets the flags that later clicks read.
#include "engine/ConnectorTables.h"
#include "engine/LetterGroups.h"
#include "engine/VariantRings.h"

#include <span>

struct MedialRing {
    LetterGroup group;
    const char* stems; // the stem groups the ring runs through
    VariantRing ring;
};

enum class MedialStepKind {
    Plain,         // only the clicked letter changes
    Cross,         // the previous letter takes Conn(connector)
    FreeOnlyCross, // a cross step taken only while the clicked letter is free
    NextLetter,    // the next letter takes its plain form; the previous one is left alone
};

// What a cross step writes: the previous letter's m_connectorForm and
// m_changeable, and the next letter's m_prevConnectorFree.
struct CrossFlags {
    FlagEffect previousConnectorForm = FlagEffect::Keep;
    FlagEffect previousChangeable = FlagEffect::Keep;
    FlagEffect nextFree = FlagEffect::Keep;
};

struct MedialChainStep {
    LetterGroup group;
    int from;
    int to;
    MedialStepKind kind = MedialStepKind::Plain;
    ConnectorFollower connector = FollowerAlef; // cross steps only
    CrossFlags flags = {};                      // cross steps only
    int tahZahTo = 0; // the target after a tah or zah; 0: as `to`
};

std::span<const MedialRing> MedialRings();
std::span<const MedialChainStep> MedialChainSteps();
