// Basic values of the host contract: super classes, reference messages and
// results, I/O results, and the Windows-shaped types that interfaces carry.
#pragma once

#include <cstdint>

#include "host/geometry.h"
#include "winlayer/win.h"

// Super classes: the family a class belongs to, answered by SuperClassID.
constexpr SClass_ID GEOMOBJECT_CLASS_ID = 0x10;
constexpr SClass_ID CAMERA_CLASS_ID = 0x20;
constexpr SClass_ID LIGHT_CLASS_ID = 0x30;
constexpr SClass_ID HELPER_CLASS_ID = 0x50;
constexpr SClass_ID MATERIAL_CLASS_ID = 0xC00;
constexpr SClass_ID TEXMAP_CLASS_ID = 0xC10;
constexpr SClass_ID UTILITY_CLASS_ID = 0x1020;
constexpr SClass_ID NODE_CLASS_ID = 0x1;
constexpr SClass_ID OSM_CLASS_ID = 0x810;

// The host's own camera class: the one that a new camera object is made of.
constexpr uint32_t SIMPLE_CAM_CLASS_A = 0x1001;

// Results of reference operations and notifications.
using RefResult = int;
constexpr RefResult REF_FAIL = 0;
constexpr RefResult REF_SUCCEED = 1;
constexpr RefResult REF_DONTCARE = 2;
constexpr RefResult REF_STOP = 3;

// Messages sent to the makers that reference a target.
using RefMessage = uint32_t;
constexpr RefMessage REFMSG_TARGET_DELETED = 32;
constexpr RefMessage REFMSG_CHANGE = 80;
constexpr RefMessage REFMSG_NODE_NAMECHANGE = 247;

// Which parts of an object a change touches.
using PartID = uint32_t;
constexpr PartID PART_GEOM = 1;
constexpr PartID PART_TOPO = 2;
constexpr PartID PART_ALL = 0xFFFFFFFF;
constexpr SClass_ID NOTIFY_ALL = 0xFFFFFFF0;

// Results of chunk reads and writes in scene files.
using IOResult = int;
constexpr IOResult IO_OK = 0;
constexpr IOResult IO_END = 1;  // no more chunks at this level
constexpr IOResult IO_ERROR = 2;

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
#define CHANGE_FG_SELECTED (reinterpret_cast<ChangeForegroundCallback*>(1))
