#pragma once

#include "support/Random.h"

#include <QList>

// Returns queued draws in order; once the queue is empty it falls back to
// the seeded generator. Fails loudly on a queued draw out of range.
class ScriptedRandom : public Random
{
public:
    QList<int> queue;
    QList<int> bounds; // every bound asked for, in order

    int below(int bound) override
    {
        bounds.append(bound);
        if (queue.isEmpty())
            return Random::below(bound);
        const int v = queue.takeFirst();
        Q_ASSERT(v >= 0 && v < bound);
        return v;
    }
};
