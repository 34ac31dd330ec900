"use strict";
/* exported postToHost */
// The page's way to the host. The token comes with the page (the server
// writes it into the document it hands only to the token's holder); the
// address bar keeps it no longer than the page's first moment, so it is in
// no history entry, bookmark or shared link afterwards.
const hostToken = (document.querySelector('meta[name="zt-token"]') || {}).content || "";
if (new URLSearchParams(location.search).has("token")) history.replaceState(null, "", location.pathname);

// A request that changes something: the token goes in a header, which no
// other site's page can add without asking first (and the server refuses
// to be asked).
function postToHost(path, body) {
  return fetch(path, {
    method: "POST",
    body,
    headers: { "Content-Type": "application/json", "X-Zhost-Token": hostToken },
  });
}
