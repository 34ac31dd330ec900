// Basic values of the host contract: super classes, reference messages and
// results, I/O results, and the Windows-shaped types that interfaces carry.
#pragma once

#include <cstdint>

#include "host/geometry.h"
#include "winlayer/win.h"

// Super classes: the family a class belongs to, answered by SuperClassID.
constexpr SuperClassCode SUPER_GEOMETRY = 0x10;
constexpr SuperClassCode SUPER_CAMERA = 0x20;
constexpr SuperClassCode SUPER_LIGHT = 0x30;
constexpr SuperClassCode SUPER_HELPER = 0x50;
constexpr SuperClassCode SUPER_MATERIAL = 0x300;
constexpr SuperClassCode SUPER_TEXTURE = 0x310;
constexpr SuperClassCode SUPER_COORDINATES = 0x320;  // a texture's coordinate generator
constexpr SuperClassCode SUPER_UTILITY = 0x1020;
constexpr SuperClassCode SUPER_NODE = 0x1;
constexpr SuperClassCode SUPER_MODIFIER = 0x200;

// The host's own camera class: the one that a new camera object is made of.
constexpr uint32_t HOST_CAMERA_CLASS = 0x1001;

// Results of reference operations and notifications.
using ReferenceResult = int;
constexpr ReferenceResult REF_FAILED = 0;
constexpr ReferenceResult REF_DONE = 1;
constexpr ReferenceResult REF_NO_MATTER = 2;
constexpr ReferenceResult REF_HALT = 3;

// Messages sent to the makers that reference a target.
using ReferenceMessage = uint32_t;
constexpr ReferenceMessage NOTICE_TARGET_DELETED = 32;
constexpr ReferenceMessage NOTICE_CHANGED = 80;
constexpr ReferenceMessage NOTICE_NODE_RENAMED = 247;

// Which parts of an object a change touches.
using ChangedParts = uint32_t;
constexpr ChangedParts PART_SHAPE = 1;
constexpr ChangedParts PART_STRUCTURE = 2;
constexpr ChangedParts PART_EVERY = 0xFFFFFFFF;
constexpr SuperClassCode SUPER_ANY = 0xFFFFFFF0;

// Results of chunk reads and writes in scene files.
using IOResult = int;
constexpr IOResult CHUNK_OK = 0;
constexpr IOResult CHUNK_END = 1;  // no more chunks at this level
constexpr IOResult CHUNK_ERROR = 2;

// Plug-in library contract.
constexpr uint32_t ZENTRAX_API_VERSION = 120;

class Animatable;
class ReferenceMaker;
class ReferenceTarget;
class BaseObject;
class Object;
class HostNode;
class Interface;
class ViewportView;
class DrawingSurface;
class ISave;
class ILoad;
class PluginClass;
class ReferenceRemap;
class CommandMode;
class MouseCallBack;
class CreationMouseHandler;
class UtilityHost;
class UtilityPlugin;
class Material;
class Texmap;
class BitmapTex;
class CoordinateGenerator;

using TargetPointer = ReferenceTarget*;
using MakerPointer = ReferenceMaker*;
using EditInterface = Interface;

// The marker that a command mode's change-foreground procedure answers when
// the selected objects move to the foreground plane.
class ForegroundChangeHandler;
#define FOREGROUND_SELECTION (reinterpret_cast<ForegroundChangeHandler*>(1))
