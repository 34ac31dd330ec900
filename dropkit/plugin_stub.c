/* The plug-in is dropkit_core linked whole; a library target needs a source. */
