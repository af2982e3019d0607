/*
 * Answers ray and overlap queries by mirroring the registered colliders into a Bullet collision
 * world. Add and Remove keep one Body per collider; places, sizes and layers are not pushed when
 * they change but pulled by Sync at the start of a query, so its cost grows with the number of
 * bodies. Both overlap queries then send one shared query object through contactTest, and
 * OverlapCollector turns the contact points into distinct colliders. That object and its shapes
 * are reused between calls, so two queries must not run at the same time.
 */
#include "engine/phys/CollisionWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/phys/Collider3D.h"
#include "engine/phys/PhysicsLayers.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

namespace engine::phys {

namespace {

btVector3 B(Vec3 v) {
    return {v.x, v.y, v.z};
}

// The Bullet object holds a raw pointer to the shape, so the shape is declared first and is
// destroyed last. The collider is not owned and has to be removed before it dies.
struct Body {
    Collider3D* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

// Every contact of the query shape with a collider in the mask, each collider once.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* query = nullptr;
    // Null asks only whether anything overlaps; `found` then stops at 1.
    std::vector<Collider3D*>* out = nullptr;
    int found = 0;
    // One pair can yield several contact points in a row; this skips the repeats without searching
    // the list.
    Collider3D* last = nullptr;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // A point within Bullet's contact margin but apart is no overlap.
        if (point.getDistance() > 0) return 0;
        // Bullet may hand over the pair in either order, so the side that is not the query is the
        // collider.
        const btCollisionObject* other =
            a->getCollisionObject() == query ? b->getCollisionObject() : a->getCollisionObject();
        auto* collider = static_cast<Collider3D*>(other->getUserPointer());
        if (!collider || collider == last) return 0;
        if (out) {
            // A collider already in the caller's list is neither appended nor counted, even when
            // an earlier query put it there.
            if (std::find(out->begin(), out->end(), collider) != out->end()) return 0;
            out->push_back(collider);
        } else if (found > 0) {
            return 0;
        }
        last = collider;
        ++found;
        return 0;
    }
};

} // namespace

struct CollisionWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    // Declared after the three parts it points to, so that it is destroyed before them.
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Body> bodies;
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(0.5f, 0.5f, 0.5f)};
    btCollisionObject queryObject;

    // Every body where its collider stands now.
    void Sync() {
        for (Body& body : bodies) {
            Collider3D* c = body.collider;
            const Vec3 scale = c->transform()->lossyScale();
            // Mirroring gives a negative scale; only its magnitude sizes the shape.
            const Vec3 s{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
            if (c->shape == ColliderShape::SPHERE) {
                const float r = c->radius * std::max({s.x, s.y, s.z});
                // The shape has radius 1, so the scaling is the radius itself: radius 0.5 at scale
                // (1, 3, 2) gives 1.5.
                body.shape->setLocalScaling(btVector3(r, r, r));
            } else {
                // The unit box has half edges of 0.5, so the scaling is the full edge: size 2 at
                // scale 3 gives 6, a half edge of 3.
                body.shape->setLocalScaling(btVector3(c->size.x * s.x, c->size.y * s.y, c->size.z * s.z));
            }
            btTransform placed;
            // The rotation stays identity: a box keeps to the world axes however its object is
            // turned.
            placed.setIdentity();
            placed.setOrigin(B(c->WorldCenter()));
            body.object->setWorldTransform(placed);
            // Add sets the group only once; rewriting it here makes a layer changed since then
            // count in this query.
            if (btBroadphaseProxy* proxy = body.object->getBroadphaseHandle())
                proxy->m_collisionFilterGroup = static_cast<int>(PhysicsLayers::Bit(c->gameObject()->layer));
            // Moving the object does not move its broadphase entry; without this the query would
            // search the former bounds.
            world.updateSingleAabb(body.object.get());
        }
    }

    int Overlap(btCollisionShape* shape, Vec3 center, std::uint32_t mask, std::vector<Collider3D*>* out) {
        Sync();
        btTransform placed;
        placed.setIdentity();
        placed.setOrigin(B(center));
        queryObject.setCollisionShape(shape);
        queryObject.setWorldTransform(placed);
        OverlapCollector collector;
        collector.query = &queryObject;
        collector.out = out;
        collector.m_collisionFilterMask = static_cast<int>(mask);
        world.contactTest(&queryObject, collector);
        return collector.found;
    }
};

CollisionWorld& CollisionWorld::Instance() {
    static CollisionWorld world;
    return world;
}

CollisionWorld::CollisionWorld() : impl_(std::make_unique<Impl>()) {
    impl_->bodies.reserve(64);
}

CollisionWorld::~CollisionWorld() {
    // Bullet's world still visits its listed objects when destroyed, and `bodies` goes before
    // `world`, so the objects must leave it first.
    for (Body& body : impl_->bodies) impl_->world.removeCollisionObject(body.object.get());
}

void CollisionWorld::Add(Collider3D* collider) {
    for (const Body& body : impl_->bodies)
        if (body.collider == collider) return;
    Body body;
    body.collider = collider;
    if (collider->shape == ColliderShape::SPHERE)
        body.shape = std::make_unique<btSphereShape>(1.0f);
    else
        body.shape = std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f));
    body.object = std::make_unique<btCollisionObject>();
    body.object->setCollisionShape(body.shape.get());
    body.object->setUserPointer(collider);
    // Mask -1 accepts every group, which leaves the choice to the query's mask against this layer
    // bit.
    impl_->world.addCollisionObject(body.object.get(),
                                    static_cast<int>(PhysicsLayers::Bit(collider->gameObject()->layer)), -1);
    impl_->bodies.push_back(std::move(body));
}

void CollisionWorld::Remove(Collider3D* collider) {
    auto& bodies = impl_->bodies;
    for (auto it = bodies.begin(); it != bodies.end(); ++it) {
        if (it->collider != collider) continue;
        impl_->world.removeCollisionObject(it->object.get());
        bodies.erase(it);
        return;
    }
}

int CollisionWorld::Count() const {
    return static_cast<int>(impl_->bodies.size());
}

bool CollisionWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t mask, RaycastHit& hit) {
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(maxDistance > 0)) return false;
    impl_->Sync();
    const btVector3 from = B(ray.origin);
    const btVector3 to = B(ray.GetPoint(maxDistance));
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    closest.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.rayTest(from, to, closest);
    if (!closest.hasHit()) return false;
    hit.collider = static_cast<Collider3D*>(closest.m_collisionObject->getUserPointer());
    hit.point = {closest.m_hitPointWorld.x(), closest.m_hitPointWorld.y(), closest.m_hitPointWorld.z()};
    hit.normal = {closest.m_hitNormalWorld.x(), closest.m_hitNormalWorld.y(), closest.m_hitNormalWorld.z()};
    // The fraction runs from 0 at the origin to 1 at the far end: 0.25 of 40 gives 10.
    hit.distance = closest.m_closestHitFraction * maxDistance;
    return hit.collider != nullptr;
}

int CollisionWorld::OverlapSphere(Vec3 center, float radius, std::uint32_t mask,
                                  std::vector<Collider3D*>* out) {
    if (!(radius > 0)) return 0;
    impl_->querySphere.setUnscaledRadius(radius);
    return impl_->Overlap(&impl_->querySphere, center, mask, out);
}

int CollisionWorld::OverlapBox(Vec3 center, Vec3 halfExtents, std::uint32_t mask,
                               std::vector<Collider3D*>* out) {
    impl_->queryBox.setLocalScaling(
        btVector3(2 * std::abs(halfExtents.x), 2 * std::abs(halfExtents.y), 2 * std::abs(halfExtents.z)));
    return impl_->Overlap(&impl_->queryBox, center, mask, out);
}

} // namespace engine::phys
