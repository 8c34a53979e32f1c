#pragma once
// The limits of kv_fidelity's command line held against the measured words.
#include "CorpusSummary.h"
#include "FidelityOptions.h"
#include "WordMeasures.h"

#include <QStringList>

#include <vector>

// One line for every limit that `all` (summed up in `summary`) breaks, save
// where an exception of `o` excuses the word; none when all hold.
QStringList BrokenLimits(const FidelityOptions& o, const std::vector<WordResult>& all, const CorpusSummary& summary);
