# fails with: broken.json: not valid JSON
for-each r in ../data/broken.json
end
