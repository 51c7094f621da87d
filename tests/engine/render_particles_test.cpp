/*
 * Steps the particle simulation with fixed seeds and settings and checks how many particles live,
 * how they move and what they look like. Tests start from the Sparkle settings and change only
 * what their count depends on, usually a long lifetime so that no particle dies while it is being
 * counted. Play has to come before Step for anything to be emitted, and Submit then adds one item
 * to the draw list for each living particle.
 */
#include <gtest/gtest.h>

#include "engine/render/particles.h"
#include "support/frame_seconds.h"

using engine::EmitterSettings;
using engine::ParticleSimulation;

namespace {

constexpr float FRAME = static_cast<float>(test_support::FRAME_SECONDS);

// One cycle emits 5 + 30 * 1 = 35 particles. Tests rely on these numbers, so a change here shifts
// their expected values.
EmitterSettings Sparkle() {
    EmitterSettings s;
    s.rate = 30;
    s.burst = 5;
    s.duration = 1;
    s.lifetime = {0.5f, 1.5f};
    s.speed = {1, 3};
    s.spread = 90;
    s.gravity = {0, -4};
    s.sizeOverLife = {{0, 1}, {1, 0}};
    s.colorOverLife = {{0, {1, 1, 1, 1}}, {0.5f, {1, 0, 0, 1}}, {1, {1, 0, 0, 0}}};
    return s;
}

void StepFrames(ParticleSimulation& sim, int frames) {
    for (int i = 0; i < frames; ++i) sim.Step(FRAME, {2, 3});
}

}  // namespace

TEST(Particles, SameSeedSameParticlesOtherSeedOthers) {
    ParticleSimulation a(Sparkle(), 7), b(Sparkle(), 7), c(Sparkle(), 8);
    for (ParticleSimulation* sim : {&a, &b, &c}) sim->Play(), StepFrames(*sim, 30);
    // The loop below indexes both lists by the size of the first, so it must not run when the
    // sizes differ.
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    for (size_t i = 0; i < a.Particles().size(); ++i) {
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
        EXPECT_EQ(a.Particles()[i].lifetime, b.Particles()[i].lifetime);
    }
    EXPECT_NE(a.Particles()[0].velocity, c.Particles()[0].velocity);
}

TEST(Particles, OneCycleEmitsItsBurstAndRateThenRunsOut) {
    EmitterSettings s = Sparkle();
    s.lifetime = {10, 10};
    ParticleSimulation sim(s, 1);
    sim.Play();
    // A step of zero seconds leaves no time for the rate, so only the burst can appear.
    sim.Step(0, {0, 0});
    EXPECT_EQ(sim.Particles().size(), 5u);  // the burst comes at once
    StepFrames(sim, 90);
    EXPECT_FALSE(sim.Emitting());
    EXPECT_EQ(sim.Particles().size(), 35u);  // 5 + 30 a second for one second
    // No particle starts upwards faster than 3, so after half a second of gravity it is below 3 -
    // 2 = 1.
    for (const engine::Particle& p : sim.Particles()) EXPECT_LT(p.velocity.y, 3.0f - 4.0f * 0.5f);  // gravity pulls

    sim.Step(11, {0, 0});
    EXPECT_FALSE(sim.Alive());
}

TEST(Particles, LoopingRepeatsItsBurstAndNeverPassesTheCap) {
    EmitterSettings s = Sparkle();
    s.loop = true;
    s.rate = 0;
    s.lifetime = {100, 100};
    s.maxParticles = 12;
    ParticleSimulation sim(s, 1);
    sim.Play();
    // A single long step has to start the cycles it passes over. Three bursts of 5 would make 15,
    // so the cap of 12 cuts the last one short.
    sim.Step(2.5f, {0, 0});  // three cycles begin: at 0, 1 and 2 seconds
    EXPECT_EQ(sim.Particles().size(), 12u);
    EXPECT_TRUE(sim.Emitting());
    sim.Stop();
    // Stopping ends the emission but leaves the living particles to finish.
    EXPECT_TRUE(sim.Alive());
}

TEST(Particles, SizeAndColourFollowTheirCurves) {
    ParticleSimulation sim(Sparkle(), 1);
    EXPECT_FLOAT_EQ(sim.SizeAt(0.25f), 0.75f);
    // Past the end of the curve the last value holds.
    EXPECT_FLOAT_EQ(sim.SizeAt(2), 0);
    // A quarter of the way is halfway between white at 0 and red at 0.5, so green is 0.5.
    EXPECT_FLOAT_EQ(sim.ColorAt(0.25f).g, 0.5f);
    EXPECT_FLOAT_EQ(sim.ColorAt(0.75f).a, 0.5f);
    sim.Play();
    StepFrames(sim, 10);
    engine::DrawList list;
    sim.Submit(list, nullptr, {}, 1);
    EXPECT_EQ(list.Size(), sim.Particles().size());
}

TEST(Particles, AStartColourTintsTheParticlesBornAfterItAndOnlyThose) {
    EmitterSettings plain = Sparkle();
    plain.colorOverLife.clear();
    ParticleSimulation sim(plain, 1);
    sim.Play();
    StepFrames(sim, 2);
    size_t white = sim.Particles().size();
    EmitterSettings tinted = plain;
    tinted.startColor = {1, 0.5f, 0, 1};
    sim.SetSettings(tinted);
    StepFrames(sim, 10);
    ASSERT_GT(sim.Particles().size(), white);
    engine::DrawList list;
    sim.Submit(list, nullptr, {}, 1);
    ASSERT_EQ(list.Size(), sim.Particles().size());
    EXPECT_EQ(sim.Particles().front().tint, (engine::Color{1, 1, 1, 1})) << "the living keep what they were born with";
    // Front and back stand for oldest and newest, so this relies on particles staying in order of
    // birth.
    EXPECT_EQ(sim.Particles().back().tint, tinted.startColor);
}
