#pragma once
// Shrinking a failing sequence of events: delta debugging (ddmin) drops chunks of the
// sequence, then single events, for as long as what is left still fails.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

namespace quiztest {

// `fails` replays a candidate and tells whether it still fails. The result still fails and
// loses its failure when any single event is taken out, unless the budget ran out first.
template <typename Event>
std::vector<Event> shrinkFailing(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails,
                                 std::chrono::steady_clock::duration budget = std::chrono::minutes(2))
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    std::size_t chunks = 2;
    while (events.size() >= 2 && std::chrono::steady_clock::now() < deadline) {
        const std::size_t chunk = (events.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < events.size() && std::chrono::steady_clock::now() < deadline;) {
            std::vector<Event> rest(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(events.size(), start + chunk);
            rest.insert(rest.end(), events.begin() + static_cast<std::ptrdiff_t>(end), events.end());
            if (fails(rest)) {
                events = std::move(rest);  // try the same place again: the next chunk has moved in
                removed = true;
            } else {
                start = end;
            }
        }
        if (removed)
            chunks = std::max<std::size_t>(chunks - 1, 2);
        else if (chunk == 1)
            break;  // no single event can go
        else
            chunks = std::min(chunks * 2, events.size());
    }
    return events;
}

}  // namespace quiztest
