# fails with: unknown command "node-cont" \(did you mean "node-count"\?\)
node-cont
