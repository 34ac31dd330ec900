// Basic values of the host contract: super classes, reference messages and
// results, I/O results, and the Windows-shaped types that interfaces carry.
#pragma once

#include <cstdint>

#include "host/geometry.h"
#include "winlayer/win.h"

// Super classes: the family a class belongs to, answered by SuperClassID.
constexpr SClass_ID SUPER_GEOMETRY = 0x10;
constexpr SClass_ID SUPER_CAMERA = 0x20;
constexpr SClass_ID SUPER_LIGHT = 0x30;
constexpr SClass_ID SUPER_HELPER = 0x50;
constexpr SClass_ID SUPER_MATERIAL = 0xC00;
constexpr SClass_ID SUPER_TEXTURE = 0xC10;
constexpr SClass_ID SUPER_UTILITY = 0x1020;
constexpr SClass_ID SUPER_NODE = 0x1;
constexpr SClass_ID SUPER_MODIFIER = 0x810;

// The host's own camera class: the one that a new camera object is made of.
constexpr uint32_t HOST_CAMERA_CLASS = 0x1001;

// Results of reference operations and notifications.
using RefResult = int;
constexpr RefResult REF_FAILED = 0;
constexpr RefResult REF_DONE = 1;
constexpr RefResult REF_NO_MATTER = 2;
constexpr RefResult REF_HALT = 3;

// Messages sent to the makers that reference a target.
using RefMessage = uint32_t;
constexpr RefMessage NOTICE_TARGET_DELETED = 32;
constexpr RefMessage NOTICE_CHANGED = 80;
constexpr RefMessage NOTICE_NODE_RENAMED = 247;

// Which parts of an object a change touches.
using PartID = uint32_t;
constexpr PartID PART_SHAPE = 1;
constexpr PartID PART_STRUCTURE = 2;
constexpr PartID PART_EVERY = 0xFFFFFFFF;
constexpr SClass_ID SUPER_ANY = 0xFFFFFFF0;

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
class INode;
class Interface;
class ViewExp;
class GraphicsWindow;
class ISave;
class ILoad;
class ClassDesc;
class RemapDir;
class CommandMode;
class MouseCallBack;
class CreateMouseCallBack;
class IUtil;
class UtilityObj;
class Mtl;
class Texmap;

using RefTargetHandle = ReferenceTarget*;
using RefMakerHandle = ReferenceMaker*;
using IObjParam = Interface;

// The marker that a command mode's change-foreground procedure answers when
// the selected objects move to the foreground plane.
class ChangeForegroundCallback;
#define FOREGROUND_SELECTION (reinterpret_cast<ChangeForegroundCallback*>(1))
