// The entity world against a plain std::vector of structs doing the same work, on 10,000 entities
// with a position and a velocity: create and destroy; a group walk that updates the position in
// place from the velocity; the same walk replacing the position. Counters: "x_plain", the best run
// over the plain vector's best run (best runs, since the machine is shared and noisy), and "ms",
// the mean run. Goals: the in-place walk within 4x of the plain vector; create + destroy under 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ecs/Ecs.h"

namespace {

constexpr int EntityCount = 10'000;

struct PositionComponent {
    static constexpr std::string_view Name = "PositionComponent";
    float X = 0;
    float Y = 0;
};
struct VelocityComponent {
    static constexpr std::string_view Name = "VelocityComponent";
    float X = 0;
    float Y = 0;
};

using BenchComponents = eng::ecs::ComponentList<PositionComponent, VelocityComponent>;
class BenchEntity final : public eng::ecs::TypedEntity<BenchEntity, BenchComponents> {};
class BenchContext final : public eng::ecs::TypedContext<BenchEntity> {
public:
    BenchContext() : TypedContext("Bench") {}
};
using M = eng::ecs::Matchers<BenchEntity>;

struct Plain {
    float px, py, vx, vy;
};

using Clock = std::chrono::steady_clock;

double NanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Times of the runs of one benchmark.
class RunTimes {
public:
    void Add(double nanos) {
        _total += nanos;
        _best = nanos < _best ? nanos : _best;
        ++_runs;
    }
    [[nodiscard]] double Best() const { return _best; }
    [[nodiscard]] double Mean() const { return _runs == 0 ? 0 : _total / _runs; }
    [[nodiscard]] double Total() const { return _total; }

private:
    double _total = 0;
    double _best = 1e300;
    int _runs = 0;
};

// The plain vector's best time for one run of `work`, over at least 50 ms.
template <class Work> double PlainNanos(Work&& work) {
    RunTimes times;
    for (int runs = 0; times.Total() < 50e6 || runs < 10; ++runs) {
        const Clock::time_point start = Clock::now();
        work();
        times.Add(NanosSince(start));
    }
    return times.Best();
}

void Report(benchmark::State& state, const RunTimes& times, double plainNanos) {
    state.counters["x_plain"] = times.Best() / plainNanos;
    state.counters["ms"] = times.Mean() / 1e6;
}

void CreateEntities(BenchContext& context) {
    for (int i = 0; i < EntityCount; ++i) {
        BenchEntity* entity = context.CreateEntity();
        entity->Add<PositionComponent>(static_cast<float>(i), 0.0f);
        entity->Add<VelocityComponent>(1.0f, 2.0f);
    }
}

void DestroyEntities(BenchContext& context) {
    for (BenchEntity* entity : context.GetEntities())
        entity->Destroy();
}

double PlainCreateDestroy() {
    std::vector<Plain> plain;
    return PlainNanos([&plain] {
        plain.reserve(EntityCount);
        for (int i = 0; i < EntityCount; ++i)
            plain.push_back(Plain{static_cast<float>(i), 0.0f, 1.0f, 2.0f});
        benchmark::DoNotOptimize(plain.data());
        plain.clear();
        benchmark::ClobberMemory();
    });
}

// Create and destroy on a context that has done it before: parked entities and pooled components.
void BM_CreateDestroyReused(benchmark::State& state) {
    const double plain = PlainCreateDestroy();
    BenchContext context;
    (void)context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
    CreateEntities(context);
    DestroyEntities(context);
    RunTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        CreateEntities(context);
        DestroyEntities(context);
        times.Add(NanosSince(start));
    }
    Report(state, times, plain);
}
BENCHMARK(BM_CreateDestroyReused)->Unit(benchmark::kMillisecond);

// The same on a fresh context each time: every entity and component object is made.
void BM_CreateDestroyFresh(benchmark::State& state) {
    const double plain = PlainCreateDestroy();
    RunTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            BenchContext context;
            (void)context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
            CreateEntities(context);
            DestroyEntities(context);
        }
        times.Add(NanosSince(start));
    }
    Report(state, times, plain);
}
BENCHMARK(BM_CreateDestroyFresh)->Unit(benchmark::kMillisecond);

std::vector<Plain> MakePlain() {
    std::vector<Plain> plain;
    for (int i = 0; i < EntityCount; ++i)
        plain.push_back(Plain{static_cast<float>(i), 0.0f, 1.0f, 2.0f});
    return plain;
}

double PlainWalk() {
    std::vector<Plain> plain = MakePlain();
    return PlainNanos([&plain] {
        for (Plain& p : plain) {
            p.px += p.vx;
            p.py += p.vy;
        }
        benchmark::DoNotOptimize(plain.data());
        benchmark::ClobberMemory();
    });
}

// Reads the velocity and writes the position in place through the getters.
void BM_GroupWalkInPlace(benchmark::State& state) {
    const double plain = PlainWalk();
    BenchContext context;
    auto& group = context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
    CreateEntities(context);
    RunTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (BenchEntity* entity : group.GetEntities()) {
            PositionComponent& position = entity->Get<PositionComponent>();
            const VelocityComponent& velocity = entity->Get<VelocityComponent>();
            position.X += velocity.X;
            position.Y += velocity.Y;
        }
        benchmark::ClobberMemory();
        times.Add(NanosSince(start));
    }
    Report(state, times, plain);
}
BENCHMARK(BM_GroupWalkInPlace)->Unit(benchmark::kMicrosecond);

// Replaces the position from the velocity: pooled objects, group update, events.
void BM_GroupWalkReplace(benchmark::State& state) {
    const double plain = PlainWalk();
    BenchContext context;
    auto& group = context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
    CreateEntities(context);
    RunTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        for (BenchEntity* entity : group.GetEntities()) {
            const PositionComponent& position = entity->Get<PositionComponent>();
            const VelocityComponent& velocity = entity->Get<VelocityComponent>();
            entity->Replace<PositionComponent>(position.X + velocity.X, position.Y + velocity.Y);
        }
        benchmark::ClobberMemory();
        times.Add(NanosSince(start));
    }
    Report(state, times, plain);
}
BENCHMARK(BM_GroupWalkReplace)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
