/*
 * Simulates particles and draws them as textured quads. Play resets the cycle and arms the burst;
 * Update moves what is alive, then sends the burst and the steady flow through Emit, which applies
 * the cap and calls Spawn. Draw only reads the particle list.
 */
#include "engine/gfx/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Affine2D.h"
#include "engine/gfx/DrawContext.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine::gfx {

float MinMaxFloat::Pick() const {
    // Equal bounds return before the shared generator is touched, so a constant field does not
    // advance its sequence. Swapped bounds are put in order.
    if (min == max) return min;
    return Random::Global().Range(std::min(min, max), std::max(min, max));
}

Color MinMaxColor::Pick() const {
    if (a == b) return a;
    return Lerp(a, b, Random::Global().Value());
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    // The burst leaves on the next Update, so fields and position set right after Play count.
    burstPending_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // What exceeds the cap is dropped, not queued: with 995 alive and a cap of 1000, Emit(20) adds
    // 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    Affine2D a = Affine2D::Of(*transform());
    float angle = (spreadAngle != 0 ? Random::Global().Range(-spreadAngle, spreadAngle) : 0.0f) * DEG_TO_RAD;
    // Local up turned by the spread; the transform turns and mirrors it (a y scale of -1 aims down).
    Vec2 local{-std::sin(angle), std::cos(angle)};
    Vec2 dir = a.ApplyVector(local);
    float len = dir.Length();
    // A transform scaled to zero leaves no direction to normalise, so world up stands in.
    dir = len > 0 ? dir / len : Vec2{0, 1};
    Particle p;
    p.position = a.origin;
    p.velocity = dir * startSpeed.Pick();
    p.rotation = startRotation.Pick();
    p.size = startSize.Pick();
    p.color = startColor.Pick();
    p.age = 0;
    // The floor keeps the age / lifetime division in Draw away from zero.
    p.lifetime = std::max(startLifetime.Pick(), 1e-3f);
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Expired particles go before emission, which frees their room under the cap. New ones are
    // first aged and moved on the next Update.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    if (burstPending_) {
        burstPending_ = false;
        if (burstCount > 0) Emit(burstCount);
    }
    cycleTime_ += dt;
    // The fraction carries over between frames: a rate of 10 with dt 0.016 adds 0.16 per Update,
    // so the seventh reaches 1.12, emits one particle and keeps 0.12.
    emitDebt_ += emissionRate * dt;
    int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ >= duration) {
        if (loop) {
            // Subtracting, not zeroing, keeps the overshoot: 5.01 with a duration of 5 goes on
            // from 0.01. At most one cycle ends per Update.
            cycleTime_ -= std::max(duration, 1e-3f);
            burstPending_ = true;
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(DrawContext& context) {
    if (particles_.empty()) return;
    const Texture* texture = sprite ? sprite.texture.get() : Texture::White().get();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Vec2 aspect{1, 1};
    if (sprite && sprite.texture) {
        float tw = static_cast<float>(sprite.texture->width()),
              th = static_cast<float>(sprite.texture->height());
        u0 = sprite.rect.x / tw, u1 = (sprite.rect.x + sprite.rect.width) / tw;
        // The rectangle counts y from the bottom, v from the top: in a texture 100 high, y 10 and
        // height 20 give v 0.7 to 0.9.
        v0 = (th - sprite.rect.y - sprite.rect.height) / th, v1 = (th - sprite.rect.y) / th;
        float longest = std::max(sprite.rect.width, sprite.rect.height);
        if (longest > 0) aspect = {sprite.rect.width / longest, sprite.rect.height / longest};
    }
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = p.color * Lerp(Color::White(), endColor, t);
        float hw = p.size * aspect.x * 0.5f, hh = p.size * aspect.y * 0.5f;
        float r = p.rotation * DEG_TO_RAD, cs = std::cos(r), sn = std::sin(r);
        auto corner = [&](float x, float y) { return p.position + Vec2{x * cs - y * sn, x * sn + y * cs}; };
        Vec2 corners[4] = {corner(-hw, hh), corner(hw, hh), corner(hw, -hh), corner(-hw, -hh)};
        context.DrawWorldQuad(texture, corners, uvs, c, maskInteraction);
    }
}

} // namespace engine::gfx
