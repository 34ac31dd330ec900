plugins
