/*
 * Keeps the tree of objects, their poses and their components. Moving within the tree goes through
 * `Extract` and `Insert`, which hand over ownership and raise the revision of the ancestors on
 * both sides. A change of pose only flags the object and all below it; the world transform is
 * worked out when next read, parents first. Callbacks are left to the world, which is told after
 * the tree has changed. Cloning copies the structure first and then redirects the references
 * inside it.
 */
#include "engine/scene/Object.h"

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Object::Describe(Schema<Object>& schema) {
    schema.Operation("SetActive", &Object::SetActive);
}

constinit int Object::s_LiveCount = 0;

Object::Object(std::string name) : m_Name(std::move(name)) {
    ++s_LiveCount;
}

Object::~Object() {
    // `MarkAsRead` has already taken a read object out of the count.
    s_LiveCount -= m_IsRead ? 0 : 1;
}

void Object::MarkAsRead() {
    if (!std::exchange(m_IsRead, true)) {
        --s_LiveCount;
    }
    for (const std::unique_ptr<Object>& child : m_Children) {
        child->MarkAsRead();
    }
}

Object& Object::Create(std::string name, Object* parent) {
    return World::Get().Add(std::unique_ptr<Object>(new Object(std::move(name))), {.parent = parent});
}

void Destroy(Object& object) {
    World::Get().DestroyLater(object);
}

std::string Object::Path() const {
    return m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        Fail("{}: there is no layer {}", Path(), layer);
    }
    if (std::exchange(m_Layer, layer) != layer) {
        // To a collider, another layer is another place.
        MarkMoved();
    }
}

void Object::SetActive(bool active) {
    if (m_IsActive != active) {
        // The flag and the revision change first, so that callbacks run by the update see the new
        // state.
        m_IsActive = active;
        NoteChange();
        World::Get().UpdateActivity(*this);
    }
}

Object& Object::Root() const {
    return m_Parent ? m_Parent->Root() : const_cast<Object&>(*this);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == m_Parent || m_IsBeingDestroyed) {
        return;
    }
    // `IsInside` is true for the object itself too, so this refuses both a parent below the object
    // and the object as its own parent.
    if (!m_Scene || (parent && (!parent->m_Scene || parent->IsInside(*this)))) {
        Fail("{} cannot be put under {}", Path(), parent ? parent->Path() : "a scene");
    }
    // Read before the move, because afterwards the world pose would follow from the new parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();

    Scene* const scene = parent ? parent->m_Scene : m_Scene;
    Insert(Extract(), parent, scene);
    World::NotifyPlaced(*this);

    if (keep == Keep::WorldPose) {
        // The local scale is the old world scale divided by the parent's: 2 under a parent of 4
        // becomes 0.5. Where the parent's scale is 0 no local scale could restore it, so that axis
        // keeps its own.
        const Vec2 above = parent ? parent->WorldScale() : Vec2(1.0f);
        SetLocalScale({above.x != 0.0f ? scale.x / above.x : m_Scale.x, //
                       above.y != 0.0f ? scale.y / above.y : m_Scale.y});
        SetRotation(rotation);
        SetPosition(position);
    }
    World::Get().UpdateActivity(*this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Fail("{} has no child {}", Path(), index);
    }
    return *m_Children[static_cast<std::size_t>(index)];
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children) {
        // Without a slash, `substr` takes the whole path. Only the first child of a matching name
        // is followed, even if a later one has the rest of the path.
        if (child->m_Name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const Objects& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Objects& siblings = Siblings();
    std::unique_ptr<Object> self = Extract();
    // The size is taken after the extraction, so the index counts places among the other siblings:
    // of three children, 2 is the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::KeepAcrossScenes() {
    if (!m_IsBeingDestroyed) {
        SetParent(nullptr, Keep::WorldPose);
        // A separate step, since `SetParent` leaves a root in the scene where it is.
        Insert(Extract(), nullptr, &World::Get().LongLived());
    }
}

void Object::NoteChange() {
    for (Object* object = this; object; object = object->m_Parent) {
        ++object->m_Revision;
    }
}

Object& Object::Insert(std::unique_ptr<Object> object, Object* parent, Scene* scene) {
    Object& inserted = *object;
    // Parent and scene must be set before `Siblings` is asked, as it picks the list from them.
    // With a parent the scene may be null, which is how the trees of clones are built.
    inserted.m_Parent = parent;
    inserted.SetScene(scene);
    inserted.Siblings().push_back(std::move(object));
    inserted.MarkMoved();
    inserted.NoteChange();
    return inserted;
}

std::unique_ptr<Object> Object::Extract() {
    // Noted while the old parent is still linked, so that the old ancestors learn of the loss.
    // `Insert` tells the new ones.
    NoteChange();
    Objects& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Object::Objects& Object::Siblings() const {
    if (!m_Parent && !m_Scene) {
        Fail("the template {} has no siblings", m_Name);
    }
    return m_Parent ? m_Parent->m_Children : m_Scene->roots;
}

void Object::SetScene(Scene* scene) {
    if (m_Scene != scene) {
        m_Scene = scene;
        for (const auto& child : m_Children) {
            child->SetScene(scene);
        }
    }
}

void Object::SetLocalRotation(float degrees) {
    m_Rotation = degrees;
    UpdateAxes();
}

void Object::SetLocalScale(Vec2 scale) {
    m_Scale = scale;
    UpdateAxes();
}

void Object::SetAnchorPoint(Vec2 point) {
    if (m_AnchorPoint != point) {
        m_AnchorPoint = point;
        MarkMoved();
    }
}

void Object::SetPosition(Vec2 position) {
    // The inverse leads into the parent's space, and the anchor is taken off because the local
    // position counts from there. With an unturned, unscaled parent at x = 10 and an anchor at 2,
    // world x = 15 gives 15 - 10 - 2 = 3.
    SetLocalPosition((m_Parent ? m_Parent->WorldTransform().Inverse().Point(position) : position) - m_AnchorPoint);
}

float Object::Rotation() const {
    if (!m_Parent) {
        return m_Rotation;
    }
    // A negative determinant means that the ancestors mirror an odd number of times in all, which
    // reverses the turn: 10 degrees under a mirrored parent at 30 give 20.
    return m_Parent->Rotation() + (m_Parent->WorldTransform().Determinant() < 0.0f ? -m_Rotation : m_Rotation);
}

void Object::SetRotation(float degrees) {
    // Undoes `Rotation`: for 20 degrees under that parent, 20 - 30 = -10, and the mirroring makes
    // it 10.
    const float local = m_Parent ? degrees - m_Parent->Rotation() : degrees;
    SetLocalRotation(m_Parent && m_Parent->WorldTransform().Determinant() < 0.0f ? -local : local);
}

Vec2 Object::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

void Object::SpreadMove() {
    // Set before the children are visited, who stop at once if flagged already. Further moves
    // therefore cost nothing until somebody reads the transform.
    m_HasMoved = true;
    for (const auto& child : m_Children) {
        child->MarkMoved();
    }
    if (m_IsWatched) {
        World::NotifyMoved(*this);
    }
}

void Object::UpdateAxes() {
    // The axes are kept so that a mere change of position needs no new rotation. The origin is
    // left at zero and added in `UpdateWorldTransform`.
    const Affine local = Affine::From(Vec2(0.0f), m_Rotation, m_Scale);
    m_AxisX = local.x;
    m_AxisY = local.y;
    MarkMoved();
}

void Object::UpdateWorldTransform() const {
    const Affine local{m_AxisX, m_AxisY, m_AnchorPoint + m_Position};
    // Reading the parent's transform brings it up to date first, so an object's flag is never
    // cleared under a parent still flagged.
    m_World = m_Parent ? m_Parent->WorldTransform() * local : local;
    m_HasMoved = false;
}

Component& Object::AddComponent(const ClassInfo& info) {
    std::unique_ptr<Reflected> instance = info.Create();
    // Checked before `release`, so that an instance of the wrong class is still freed when this
    // fails.
    if (!dynamic_cast<Component*>(instance.get())) {
        Fail("{} is no component", info.name);
    }
    Component& component = Attach(std::unique_ptr<Component>(static_cast<Component*>(instance.release())));
    World::Get().Welcome(component);
    return component;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->m_Object = this;
    NoteChange();
    // Lets `SpreadMove` skip the world for objects without a component that overrides `OnMoved`.
    m_IsWatched = m_IsWatched || component->GetClass().Overrides(Callback::Moved);
    return *m_Components.emplace_back(std::move(component));
}

void* Object::TryCast(Component& component, Cast cast) {
    // Hides components awaiting destruction from every search that goes through here.
    return component.m_IsRemoved ? nullptr : cast(component);
}

void* Object::FindOwn(Cast cast) const {
    for (const auto& component : m_Components) {
        if (void* match = TryCast(*component, cast)) {
            return match;
        }
    }
    return nullptr;
}

void* Object::FindBelow(Cast cast, Search search) const {
    void* match = FindOwn(cast);
    for (auto child = m_Children.begin(); !match && child != m_Children.end(); ++child) {
        // An inactive child hides its whole subtree from an active search. The object where the
        // search starts is not tested.
        if ((*child)->m_IsActive || search == Search::All) {
            match = (*child)->FindBelow(cast, search);
        }
    }
    return match;
}

std::unique_ptr<Object> Object::Clone() const {
    CloneMap copies;
    std::unique_ptr<Object> clone = CloneStructure(copies);
    // Needs the full map, since a field may refer to an object or component that is copied later
    // than its owner.
    clone->RelinkFields(copies);
    return clone;
}

std::unique_ptr<Object> Object::CloneStructure(CloneMap& copies) const {
    // Counts as live even when copied from a read template, since `m_IsRead` starts as false.
    std::unique_ptr<Object> clone(new Object(m_Name));
    copies.emplace(this, clone.get());
    clone->m_Tag = m_Tag;
    clone->m_Layer = m_Layer;
    clone->m_IsActive = m_IsActive;
    clone->m_Position = m_Position;
    clone->m_Rotation = m_Rotation;
    // Goes through the setter to compute the axes, which also needs the rotation copied just
    // before.
    clone->SetLocalScale(m_Scale);
    for (const auto& component : m_Components) {
        if (!component->m_IsRemoved) {
            copies.emplace(component.get(), &clone->Attach(component->Clone()));
        }
    }
    for (const auto& child : m_Children) {
        Insert(child->CloneStructure(copies), clone.get(), nullptr);
    }
    return clone;
}

void Object::RelinkFields(const CloneMap& copies) {
    for (const auto& component : m_Components) {
        component->GetClass().Relink(dynamic_cast<void*>(component.get()), copies);
    }
    for (const auto& child : m_Children) {
        child->RelinkFields(copies);
    }
}

} // namespace Engine
