/*
 * Shares the texts among threads that each take the next index from one counter and fill that
 * slot, so the order holds however they finish. The calling thread waits on the count of done
 * texts and reports it.
 */
#include "speech/spoken_mp3s.h"

#include "speech/flite_speech.h"
#include "speech/mp3_encoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorvel::speech {

std::vector<std::string> spokenMp3s(const std::vector<std::string>& texts,
                                    const TextsDone& progress)
{
    const int total = static_cast<int>(texts.size());
    std::vector<std::string> mp3s(texts.size());
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable changed;
    int done = 0;
    const auto work = [&] {
        for (int i = next++; i < total; i = next++) {
            mp3s[i] = mp3Of(spoken(texts[i]));
            const std::lock_guard guard(lock);
            ++done;
            changed.notify_one();
        }
    };
    // hardware_concurrency may be 0: at least one worker, at most one per text.
    const int workers =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(total, 1));
    std::vector<std::jthread> threads;
    for (int i = 0; i < workers; ++i)
        threads.emplace_back(work);
    std::unique_lock guard(lock);
    // From -1 the first wait passes at once; a report may skip counts.
    for (int told = -1; told < total;) {
        changed.wait(guard, [&] { return done != told; });
        told = done;
        if (progress) {
            // Unlocked, so that the workers go on counting meanwhile.
            guard.unlock();
            progress(told, total);
            guard.lock();
        }
    }
    return mp3s;
}

}  // namespace quorvel::speech
