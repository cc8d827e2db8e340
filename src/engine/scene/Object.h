#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/schema/Schema.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Component;
struct Scene;

/// Whether a search below an object enters its inactive children. The object itself is always searched.
enum class Search { Active, All };

/// Which pose an object keeps when it changes its parent.
enum class Keep { LocalPose, WorldPose };

/// A named node of a scene, with a pose and components. Its parent or its scene owns it; its memory is freed only at
/// the end of a frame, so a pointer is good for the call in which it was got. Keep a `Ref` for longer.
class Object final : public Tracked {
public:
    static void Describe(Schema<Object>& schema);

    /// A new empty, active object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// Every object that has not been freed, in the world or outside it, but for the trees of templates and scenes as
    /// they were read from their files, which last as long as the assets.
    static int LiveCount() { return s_LiveCount; }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The names from the root down: "UICanvas/Popup/UIMask".
    std::string Path() const;

    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// See `Layers`. It does not pass to the children.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

    // Activity

    /// The object's own flag.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }

    /// Runs the create, enable or disable callbacks inside the call.
    void SetActive(bool active);

    /// Ends at the next deactivation, and is already over while the object is inactive.
    Lifetime WhileActive() const { return m_IsActiveInHierarchy ? m_Activation.Token() : Lifetime(); }

    // Hierarchy

    Object* Parent() const { return m_Parent; }
    Object& Root() const;

    /// True once the disable and destroy callbacks of its end have begun. From then on it cannot be saved: it stays
    /// where it is, whatever `SetParent` and `KeepAcrossScenes` ask.
    bool IsBeingDestroyed() const { return m_IsBeingDestroyed; }

    /// Becomes the last child; null is the top of its scene.
    void SetParent(Object* parent, Keep keep = Keep::LocalPose);

    /// True for the object itself too.
    bool IsInside(const Object& ancestor) const;

    /// Adding, moving or reordering children invalidates the span; destroying one does not.
    std::span<const std::unique_ptr<Object>> Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Object& Child(int index) const;

    /// The child at a path such as "Popup/UIMask", active or not; null when there is none.
    Object* Find(std::string_view path) const;

    int SiblingIndex() const;

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Moves the object to the top level, where it outlasts every scene.
    void KeepAcrossScenes();

    /// Changes whenever, on this object or below it, a child or a component comes, goes, changes its place or is
    /// switched on or off. Whatever caches a walk of the tree compares it to know when to walk again.
    std::uint32_t Revision() const { return m_Revision; }

    /// Changes the revision, for a setting that such a walk depends on.
    void NoteChange();

    // Pose

    /// Measured from the anchor point, which is the parent's origin except for widgets.
    Vec2 LocalPosition() const { return m_Position; }
    void SetLocalPosition(Vec2 position) {
        m_Position = position;
        MarkMoved();
    }

    float LocalRotation() const { return m_Rotation; }
    void SetLocalRotation(float degrees);

    Vec2 LocalScale() const { return m_Scale; }
    void SetLocalScale(Vec2 scale);

    /// In the parent's space. A widget keeps it on its anchors.
    Vec2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Vec2 point);

    /// From the object's space to the world's.
    const Affine& WorldTransform() const {
        if (m_HasMoved) {
            UpdateWorldTransform();
        }
        return m_World;
    }

    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);

    /// In the world. A mirrored parent turns its children the other way round.
    float Rotation() const;
    void SetRotation(float degrees);

    /// The product of the scales from the root down.
    Vec2 WorldScale() const;

    // Components. `T` is a component class or an interface; nothing found is null or an empty list.

    /// Runs create and enable inside the call if the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }
    Component& AddComponent(const ClassInfo& info);

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindOwn(&CastTo<T>));
    }

    /// An `Error` that names the object when it has no `T`.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) {
            Fail("{} has no {}", Path(), TypeName<T>());
        }
        return *component;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !m_Parent ? component : m_Parent->GetComponentInParent<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FindBelow(&CastTo<T>, search));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        CollectBelow(found, search);
        return found;
    }

    /// In template order, those about to be destroyed included. Adding a component invalidates the span.
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

private:
    friend class TemplateReader;
    friend class World;

    using Cast = void* (*)(Component&);
    using Objects = std::vector<std::unique_ptr<Object>>;

    explicit Object(std::string name);

    template <class T>
    static void* CastTo(Component& component) {
        return dynamic_cast<std::remove_const_t<T>*>(&component);
    }

    static void* TryCast(Component& component, Cast cast);
    void* FindOwn(Cast cast) const;
    void* FindBelow(Cast cast, Search search) const;

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const std::unique_ptr<Component>& component : m_Components) {
            if (void* match = TryCast(*component, &CastTo<T>)) {
                found.push_back(static_cast<T*>(match));
            }
        }
    }

    template <class T>
    void CollectBelow(std::vector<T*>& found, Search search) const {
        CollectOwn(found);
        for (const std::unique_ptr<Object>& child : m_Children) {
            if (child->m_IsActive || search == Search::All) {
                child->CollectBelow(found, search);
            }
        }
    }

    /// The tree with its declared fields, its inner references leading to their copies. No callback runs.
    std::unique_ptr<Object> Clone() const;
    std::unique_ptr<Object> CloneStructure(CloneMap& copies) const;
    void RelinkFields(const CloneMap& copies);

    Component& Attach(std::unique_ptr<Component> component);
    static Object& Insert(std::unique_ptr<Object> object, Object* parent, Scene* scene);
    std::unique_ptr<Object> Extract();
    Objects& Siblings() const;
    void SetScene(Scene* scene);

    void MarkMoved() {
        if (!m_HasMoved) {
            SpreadMove();
        }
    }
    void SpreadMove();
    void UpdateAxes();
    void UpdateWorldTransform() const;

    // What moving and reading a pose touches comes first, to keep it within two cache lines.
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsWatched = false;
    /// While set, it is set on everything below too.
    mutable bool m_HasMoved = true;
    int m_Layer = 0;
    Object* m_Parent = nullptr;
    Objects m_Children;
    mutable Affine m_World;
    Vec2 m_AxisX{1.0f, 0.0f};
    Vec2 m_AxisY{0.0f, 1.0f};
    Vec2 m_Position{0.0f};
    Vec2 m_AnchorPoint{0.0f};

    Vec2 m_Scale{1.0f};
    float m_Rotation = 0.0f;
    std::uint32_t m_Revision = 0;
    bool m_IsBeingDestroyed = false;
    /// Null in a template.
    Scene* m_Scene = nullptr;
    Scope m_Activation;
    std::vector<std::unique_ptr<Component>> m_Components;
    /// For the template reader: this object and all below it belong to an asset.
    void MarkAsRead();

    static int s_LiveCount;
    bool m_IsRead = false;

    std::string m_Name;
    std::string m_Tag;
};

/// Destroys the object and all below it at the end of the frame. Asking twice is harmless.
void Destroy(Object& object);

} // namespace Engine
