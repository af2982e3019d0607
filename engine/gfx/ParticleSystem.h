#pragma once
// A simple particle system: particles leave the object's position in a cone around its local up
// direction, fall with gravity and fade over their life. Simulated in world space on scaled game
// time in Update, with engine::Random::Global() for every random pick, so headless runs repeat.

#include "engine/gfx/Drawable.h"
#include "engine/gfx/Sprite.h"

#include <vector>

namespace engine::gfx {

/// A value picked uniformly between two bounds.
struct MinMaxFloat {
    float min = 0; ///< lower bound
    float max = 0; ///< upper bound
    /// A random value in [min, max] (min when they are equal).
    float Pick() const;
};

/// A colour picked between two colours (the same colour twice gives that colour).
struct MinMaxColor {
    Color a = Color::White(); ///< one end
    Color b = Color::White(); ///< the other end
    /// A random colour between a and b.
    Color Pick() const;
};

/// An emitter of short-lived sprites.
class ParticleSystem : public Drawable {
public:
    ENGINE_COMPONENT(ParticleSystem)

    Sprite sprite;              ///< what each particle shows; none draws small white squares
    bool playOnAwake = true;    ///< starts playing when the component wakes
    bool loop = true;           ///< starts over after `duration`
    float duration = 5.0f;      ///< seconds of one emission cycle
    float emissionRate = 10.0f; ///< particles per second while playing
    int burstCount = 0;         ///< particles emitted together when a cycle starts
    int maxParticles = 1000;    ///< live particles at most
    MinMaxFloat startLifetime{1.0f, 1.0f};
    MinMaxFloat startSpeed{5.0f, 5.0f}; ///< world units per second
    MinMaxFloat startSize{1.0f, 1.0f};  ///< world units (the longer side of the sprite)
    MinMaxFloat startRotation{0, 0};    ///< degrees
    MinMaxColor startColor;
    float spreadAngle = 25.0f;  ///< degrees each side of the local up direction
    Vec2 gravity{0, 0};         ///< world units per second squared
    Color endColor{1, 1, 1, 0}; ///< colour multiplier reached at the end of life (fades out by default)

    /// One live particle (world space).
    struct Particle {
        Vec2 position;  ///< world units
        Vec2 velocity;  ///< world units per second
        float rotation; ///< degrees
        float size;     ///< world units
        Color color;    ///< start colour
        float age;      ///< seconds lived
        float lifetime; ///< seconds it lives
    };

    /// Starts (or restarts) emission; the burst goes out with the next Update.
    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now.
    void Emit(int count);
    /// True while emitting.
    bool isPlaying() const { return playing_; }
    /// True while emitting or while particles are alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    /// Live particles.
    const std::vector<Particle>& particles() const { return particles_; }

    void Awake() override;
    void Update() override;
    void Draw(DrawContext& context) override;

private:
    void Spawn();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool burstPending_ = false;
    float cycleTime_ = 0;
    float emitDebt_ = 0;
};

} // namespace engine::gfx
