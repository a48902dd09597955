// The entity world against a plain std::vector of structs doing the same work, with a position
// and a velocity per entity: create and destroy (10,000 entities); a group walk that updates the
// position in place from the velocity over the group's packed rows (Each), on a fresh context and
// after churn (entities destroyed and made again in a scattered order, as a settlement's colonists
// and task requests come and go), at 10,000 and 100,000 entities; the same walk through each
// member's getters, after churn; the getters' walk replacing the position. The walks run in alternate
// rounds with the plain vector (bench/Rounds.h) and report the ratio of the medians, "x_base".
// Goals: the in-place walk within 2x of the plain vector at 10,000 entities and 2.5x at 100,000,
// also after churn; create + destroy under 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/Rounds.h"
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

void Create(BenchContext& context, int count) {
    for (int i = 0; i < count; ++i) {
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
    Create(context, EntityCount);
    DestroyEntities(context);
    RunTimes times;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        Create(context, EntityCount);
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
            Create(context, EntityCount);
            DestroyEntities(context);
        }
        times.Add(NanosSince(start));
    }
    Report(state, times, plain);
}
BENCHMARK(BM_CreateDestroyFresh)->Unit(benchmark::kMillisecond);

std::vector<Plain> MakePlain(int count) {
    std::vector<Plain> plain;
    for (int i = 0; i < count; ++i)
        plain.push_back(Plain{static_cast<float>(i), 0.0f, 1.0f, 2.0f});
    return plain;
}

void WalkPlain(std::vector<Plain>& plain) {
    for (Plain& p : plain) {
        p.px += p.vx;
        p.py += p.vy;
    }
    benchmark::DoNotOptimize(plain.data());
}

// Destroys a scattered third of the entities and makes as many again, a few times over: the group's
// members and the pooled entities and components end up in no particular order.
void Churn(BenchContext& context, int count) {
    uint32_t seed = 12345;
    for (int round = 0; round < 4; ++round) {
        std::vector<BenchEntity*> entities(context.GetEntities().begin(), context.GetEntities().end());
        int destroyed = 0;
        for (BenchEntity* entity : entities) {
            seed = seed * 1664525u + 1013904223u;
            if (seed % 3 != 0) continue;
            entity->Destroy();
            ++destroyed;
        }
        Create(context, destroyed);
    }
    if (context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>()).Count() != count) std::abort();
}

// Reads the velocity and writes the position in place, over the group's packed rows.
void WalkInPlace(eng::ecs::TypedGroup<BenchEntity>& group) {
    group.Each<PositionComponent, VelocityComponent>(
        [](PositionComponent& position, const VelocityComponent& velocity) {
            position.X += velocity.X;
            position.Y += velocity.Y;
        });
}

// The same through the members' getters.
void WalkInPlaceByGetters(const eng::ecs::TypedGroup<BenchEntity>& group) {
    for (BenchEntity* entity : group.GetEntities()) {
        PositionComponent& position = entity->Get<PositionComponent>();
        const VelocityComponent& velocity = entity->Get<VelocityComponent>();
        position.X += velocity.X;
        position.Y += velocity.Y;
    }
}

enum class Walk { Packed, Getters };

void GroupWalk(benchmark::State& state, const char* name, bool churn, Walk walk = Walk::Packed) {
    const int count = static_cast<int>(state.range(0));
    std::vector<Plain> plain = MakePlain(count);
    BenchContext context;
    auto& group = context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
    Create(context, count);
    if (churn) Churn(context, count);
    bench::Rounds rounds(state, bench::CaseName(name, state));
    for (auto _ : state) {
        rounds.Baseline([&] { WalkPlain(plain); });
        if (walk == Walk::Packed)
            rounds.Measured([&] { WalkInPlace(group); });
        else
            rounds.Measured([&] { WalkInPlaceByGetters(group); });
    }
    rounds.Report("a plain vector", walk == Walk::Getters ? 0 : count <= EntityCount ? 2 : 2.5);
}

void BM_GroupWalkInPlace(benchmark::State& state) { GroupWalk(state, "GroupWalkInPlace", false); }
BENCHMARK(BM_GroupWalkInPlace)
    ->Arg(EntityCount)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_GroupWalkAfterChurn(benchmark::State& state) { GroupWalk(state, "GroupWalkAfterChurn", true); }
BENCHMARK(BM_GroupWalkAfterChurn)
    ->Arg(EntityCount)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The getters' walk after churn, for comparison (no goal: game code that needs the entity or a
// component the group does not require walks so).
void BM_GroupWalkByGetters(benchmark::State& state) {
    GroupWalk(state, "GroupWalkByGetters", true, Walk::Getters);
}
BENCHMARK(BM_GroupWalkByGetters)
    ->Arg(EntityCount)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Replaces the position from the velocity: pooled objects, group update, events.
void BM_GroupWalkReplace(benchmark::State& state) {
    std::vector<Plain> plain = MakePlain(EntityCount);
    BenchContext context;
    auto& group = context.GetGroup(M::AllOf<PositionComponent, VelocityComponent>());
    Create(context, EntityCount);
    bench::Rounds rounds(state, "GroupWalkReplace");
    for (auto _ : state) {
        rounds.Baseline([&] { WalkPlain(plain); });
        rounds.Measured([&] {
            for (BenchEntity* entity : group.GetEntities()) {
                const PositionComponent& position = entity->Get<PositionComponent>();
                const VelocityComponent& velocity = entity->Get<VelocityComponent>();
                entity->Replace<PositionComponent>(position.X + velocity.X, position.Y + velocity.Y);
            }
        });
    }
    rounds.Report("a plain vector", 0);
}
BENCHMARK(BM_GroupWalkReplace)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCH_MAIN_WITH_RATIOS();
